#pragma once
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace sv {

class Collider;
class SphereCollider;
struct ClothLink;

// Two spheres the cloth collides with; either may be absent. Each sphere collides on its own
// (the cloth does not see a capsule between the two).
struct ClothSphereColliderPair {
  Ref<SphereCollider> first;
  Ref<SphereCollider> second;
};

// A sheet of cloth moved by the physics step: a mesh in the transform's local space whose
// pinned vertices hold fast to the transform while the rest hang under gravity. It collides
// with the sphere colliders of its pairs and nothing else, and slows a ball that passes through
// it as its mass (half a kilogram unless set) takes up the push. Changing a setting while it
// hangs starts it again from its rest shape.
class Cloth : public Component {
 public:
  static constexpr std::string_view kClassName = "Cloth";
  Cloth();
  ~Cloth() override;

  void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles, std::vector<int> pinned);
  // A net like a basket's: `rings` circles of `segments` vertices, from one of topRadius at the
  // transform down to one of bottomRadius at -height, the top circle pinned.
  void MakeNet(float topRadius, float bottomRadius, float height, int rings, int segments);

  const std::vector<ClothSphereColliderPair>& sphereColliders() const { return spheres_; }
  void SetSphereColliders(std::vector<ClothSphereColliderPair> pairs);
  bool Catches(const Collider& collider) const;

  // Where the vertices are now, in the transform's local space (the rest shape while out of
  // the world).
  std::vector<Vector3> vertices() const;
  const std::vector<Vector3>& restVertices() const { return rest_; }
  const std::vector<int>& triangles() const { return triangles_; }
  const std::vector<int>& pinned() const { return pinned_; }

  // Each in [0, 1].
  float stretchingStiffness() const { return stretching_; }
  float bendingStiffness() const { return bending_; }
  float damping() const { return damping_; }
  float mass() const { return mass_; }
  void SetMass(float mass);

  void OnEnable() override;
  void OnDisable() override;

  ClothLink* link() const { return link_.get(); }

 private:
  friend class PhysicsWorld;
  void Restart();

  std::unique_ptr<ClothLink> link_;
  std::vector<Vector3> rest_;
  std::vector<int> triangles_;
  std::vector<int> pinned_;
  std::vector<ClothSphereColliderPair> spheres_;
  float stretching_ = 1.0f;
  float bending_ = 0.5f;
  float damping_ = 0.05f;
  float mass_ = 0.5f;
};

}  // namespace sv

#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/math/Bounds.h"
#include "platform/math/Vector3.h"
#include "platform/physics/PhysicMaterial.h"

class btCollisionShape;

namespace sv {

class Rigidbody;
struct ColliderLink;

// A shape that takes part in physics while it is enabled on an active object. A collider under
// a Rigidbody (on its object or a child) moves with that body; any other collider is static and
// follows its transform. A trigger reports overlaps and pushes nothing.
class Collider : public Component {
 public:
  static constexpr std::string_view kClassName = "Collider";
  Collider();
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  const PhysicMaterial& material() const { return material_; }
  void SetMaterial(const PhysicMaterial& material) { material_ = material; }

  // The body this collider moves with; absent for a static collider or one out of the world.
  Rigidbody* attachedRigidbody() const;
  // The world-space box around the shape; a point at the transform while out of the world.
  Bounds bounds() const;

  void OnEnable() override;
  void OnDisable() override;

  // The physics world's record of this collider; absent while it is out of the world.
  ColliderLink* link() const { return link_.get(); }

 protected:
  // Subclasses call this when a setting of their shape changes.
  void ShapeChanged();
  // Where the shape's centre sits in the collider's local space.
  virtual Vector3 shapeCenter() const { return {}; }
  // Only a convex solid shape can be part of a moving body; others stay separate objects.
  virtual bool joinsBody() const { return true; }
  // The shape for a transform of this lossy scale.
  virtual std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale) const = 0;
  // Gives the shape MakeShape made the size it has at this new scale, in place; false when the
  // kind of shape cannot, and a new one is made.
  virtual bool ResizeShape(btCollisionShape& shape, const Vector3& scale) const { return false; }

 private:
  friend struct ColliderLink;
  friend class PhysicsWorld;

  std::unique_ptr<ColliderLink> link_;
  PhysicMaterial material_;
  bool isTrigger_ = false;
};

}  // namespace sv

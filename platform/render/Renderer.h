#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Bounds.h"
#include "platform/math/Matrix4x4.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/WorldGeometry.h"

namespace sv {

class Camera;

// Base of everything drawn in the world. A renderer is drawn while it is enabled and its object
// is active, by every camera whose culling mask holds the object's layer. Material slot i
// colours sub-mesh i.
class Renderer : public Component {
 public:
  static constexpr std::string_view kClassName = "Renderer";
  // Slot 0 as shared with whatever else holds it: changing it changes them all.
  MaterialPtr sharedMaterial() const;
  void SetSharedMaterial(MaterialPtr material);
  // Slot 0 as this renderer's own: a copy of the shared material made on first use, so changes
  // stay on this object. Setting it puts that material in slot 0 as this renderer's own.
  MaterialPtr material();
  void SetMaterial(MaterialPtr material);

  const std::vector<MaterialPtr>& sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<MaterialPtr> materials);
  // Every slot as this renderer's own copy.
  std::vector<MaterialPtr> materials();

  // World-space box around what is drawn.
  virtual Bounds bounds() const;

  // Hooks of the drawing system: particles move in Simulate (the animation phase), trails take
  // their newest point in PrepareDraw (the drawing phase, after every object has moved).
  virtual void Simulate(float deltaTime) {}
  virtual void PrepareDraw() {}

  // What the backend draws: a mesh placed by a matrix, or geometry built for one camera.
  virtual MeshPtr drawnMesh() const { return nullptr; }
  virtual Matrix4x4 drawnMatrix() const;
  virtual void BuildGeometry(const Camera& camera, WorldGeometry& out) const {}

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // The colour slot 0 adds to drawn geometry (white without a material).
  Color tint() const;
  // The box around `start` and the point each item gives.
  template <class Items, class Point>
  static Bounds Around(const Vector3& start, const Items& items, Point point) {
    Bounds b(start, Vector3::zero());
    for (const auto& item : items) b.Encapsulate(point(item));
    return b;
  }

 private:
  MaterialPtr Own(size_t slot);

  std::vector<MaterialPtr> materials_;
  std::vector<bool> owned_;
};

}  // namespace sv

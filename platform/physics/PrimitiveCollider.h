#pragma once
#include "platform/physics/Collider.h"

namespace sv {

// A collider of a simple solid placed at `center` in the transform's local space.
class PrimitiveCollider : public Collider {
 public:
  static constexpr std::string_view kClassName = "PrimitiveCollider";
  Vector3 center() const { return center_; }
  void SetCenter(const Vector3& center) {
    center_ = center;
    ShapeChanged();
  }

 protected:
  Vector3 shapeCenter() const override { return center_; }

 private:
  Vector3 center_;
};

}  // namespace sv

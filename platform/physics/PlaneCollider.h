#pragma once
#include "platform/physics/Collider.h"

namespace sv {

// An endless ground plane through the transform's position, facing its up direction.
// It never moves with a body.
class PlaneCollider : public Collider {
 public:
  static constexpr std::string_view kClassName = "PlaneCollider";
 protected:
  bool joinsBody() const override { return false; }
  std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale) const override;
};

}  // namespace sv

#pragma once
#include "platform/physics/PrimitiveCollider.h"

namespace sv {

// A ball of `radius` around `center`; the largest axis of the scale scales the radius.
class SphereCollider : public PrimitiveCollider {
 public:
  static constexpr std::string_view kClassName = "SphereCollider";
  float radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace sv

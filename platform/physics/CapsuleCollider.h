#pragma once
#include "platform/physics/PrimitiveCollider.h"

namespace sv {

// A capsule of total `height` (caps included) along local axis `direction` (0 x, 1 y, 2 z).
class CapsuleCollider : public PrimitiveCollider {
 public:
  static constexpr std::string_view kClassName = "CapsuleCollider";
  float radius() const { return radius_; }
  void SetRadius(float radius);
  float height() const { return height_; }
  void SetHeight(float height);
  int direction() const { return direction_; }
  void SetDirection(int direction);

 protected:
  std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale) const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace sv

#pragma once
#include "platform/physics/PrimitiveCollider.h"

namespace sv {

// A box of `size` around `center`, both in the transform's local space.
class BoxCollider : public PrimitiveCollider {
 public:
  static constexpr std::string_view kClassName = "BoxCollider";
  Vector3 size() const { return size_; }
  void SetSize(const Vector3& size);

 protected:
  std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale) const override;
  bool ResizeShape(btCollisionShape& shape, const Vector3& scale) const override;

 private:
  Vector3 size_ = Vector3::one();
};

}  // namespace sv

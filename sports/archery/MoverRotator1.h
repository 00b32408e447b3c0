#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "sports/archery/MoverRotator.h"

namespace archery {

// MoverRotator's spin and swing, the swing running between two end objects read afresh every
// frame, so a prop can swing between ends that move themselves.
class MoverRotator1 : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "MoverRotator1";
  using rotDirection = MoverRotator::rotDirection;
  bool isRotate = false;
  bool isMovable = false;
  float rotateSpeed = 0;
  float moveSpeed = 0;
  sv::Ref<sv::Transform> endPos, endPos1;  // the far end and the near end
  rotDirection RotationDir = rotDirection::Up;
  float startTime = 0;
  sv::Vector3 startPos;
  void Start() override;
  void Update() override;
};

}  // namespace archery

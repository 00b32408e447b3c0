#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace sv {
class Transform;
}

namespace archery {

// Spins a prop about one of its own axes and swings it between where it starts and the
// `endPos` object, beginning at the far end: a period of pi / moveSpeed seconds.
class MoverRotator : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "MoverRotator";
  enum class rotDirection { Forward, Left, Right, Up };

  bool isRotate = false;
  bool isMovable = false;
  float rotateSpeed = 0;  // the prop turns 10 x this many degrees a second
  float moveSpeed = 0;
  sv::Ref<sv::Transform> endPos;
  rotDirection RotationDir = rotDirection::Up;
  float startTime = 0;
  sv::Vector3 startPos;

  // Turns `prop` about its own `axis` by 10 x `speed` degrees a second for `dt` seconds.
  static void Spin(sv::Transform& prop, rotDirection axis, float speed, float dt);
  // Where a swing between `from` and `to` stands after `time` on its clock.
  static sv::Vector3 Swing(const sv::Vector3& from, const sv::Vector3& to, float time, float speed);

  void Start() override;
  void Update() override;
};

}  // namespace archery

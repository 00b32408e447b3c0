/*
 * Spins a prop and swings it along a sine, frame by frame. The two calculations are static and
 * keep no state, so other movers can share them while holding their own clock and end points.
 */
#include "sports/archery/MoverRotator.h"

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/time/Time.h"

namespace archery {
namespace {

sv::Vector3 Axis(MoverRotator::rotDirection direction) {
  switch (direction) {
    case MoverRotator::rotDirection::Forward: return {0, 0, 1};
    case MoverRotator::rotDirection::Left: return {-1, 0, 0};
    case MoverRotator::rotDirection::Right: return {1, 0, 0};
    case MoverRotator::rotDirection::Up: return {0, 1, 0};
  }
  return {};
}

}  // namespace

sv::Vector3 MoverRotator::Swing(const sv::Vector3& from, const sv::Vector3& to, float time,
                                float speed) {
  // The quarter-turn phase makes the sine 1 at time 0, so t starts at 1, which is `to`; when time
  // * speed reaches pi, t is 0, which is `from`.
  const float t = (std::sin(time * speed + 1.5707964f) + 1) * 0.5f;
  return sv::Vector3::Lerp(from, to, t);
}

void MoverRotator::Spin(sv::Transform& prop, rotDirection axis, float speed, float dt) {
  prop.Rotate(Axis(axis) * (dt * 10 * speed));
}

void MoverRotator::Start() { startPos = transform()->position(); }

void MoverRotator::Update() {
  const float dt = sv::Time::deltaTime();
  if (isRotate) Spin(*transform(), RotationDir, rotateSpeed, dt);
  if (!isMovable || !endPos) return;
  // The clock runs at double speed: with moveSpeed 1, a full 2 pi cycle takes pi seconds.
  startTime += 2 * dt;
  transform()->SetPosition(Swing(startPos, endPos->position(), startTime, moveSpeed));
}

}  // namespace archery

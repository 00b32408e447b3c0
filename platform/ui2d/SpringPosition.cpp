/*
 * Eases an object to its target by an exponential step per update. Begin or enabling arms it, the
 * first update measures the starting distance, and arrival disables it before onFinished is
 * raised, so a listener may call Begin again.
 */
#include "platform/ui2d/SpringPosition.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/time/Time.h"

namespace sv {
namespace {

// Closer than this share of the starting distance (or this absolute distance) is there.
constexpr float kArrivedShare = 0.001f;
constexpr float kArrivedDistance = 1e-4f;

}  // namespace

SpringPosition* SpringPosition::Begin(GameObject& object, const Vector3& target, float strength) {
  SpringPosition* spring = object.GetComponent<SpringPosition>();
  if (!spring) spring = object.AddComponent<SpringPosition>();
  spring->target = target;
  spring->strength = strength;
  // Makes the next update measure the distance anew, also when the spring was already running.
  spring->startDistance_ = -1;
  spring->SetEnabled(true);
  return spring;
}

Vector3 SpringPosition::Position() const {
  return worldSpace ? transform()->position() : transform()->localPosition();
}

void SpringPosition::Place(const Vector3& position) {
  if (worldSpace)
    transform()->SetPosition(position);
  else
    transform()->SetLocalPosition(position);
}

void SpringPosition::Update() {
  const float dt = std::min(1.0f, ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime());
  const Vector3 now = Position();
  if (startDistance_ < 0) startDistance_ = (target - now).magnitude();
  // The exponential makes the path independent of frame length: strength 10 and 0.1 s cover 1 -
  // 1/e, about 63% of the way left.
  const Vector3 next = Vector3::Lerp(now, target, 1 - std::exp(-strength * dt));
  const float left = (target - next).magnitude();
  // From a start 200 away, it arrives within 0.2.
  if (left > kArrivedDistance && left > startDistance_ * kArrivedShare) {
    Place(next);
    return;
  }
  Place(target);
  SetEnabled(false);
  onFinished.Raise(*this);
}

}  // namespace sv

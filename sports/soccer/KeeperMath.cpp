/*
 * Works out a shot by plain arithmetic, with no state kept between calls. PredictTarget gives a
 * point that Evaluate can turn into a blend, whose distance and direction have the ranges
 * DiveState and HandWeights expect. DiveStart and PlaceOnBisector return nothing where no answer
 * exists.
 */
#include "sports/soccer/KeeperMath.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace soccer {

using sv::Mathf;
using sv::Vector3;

namespace {
constexpr float kTiny = 1e-5f;
}

Vector3 KeeperMath::PredictTarget(const Vector3& ball, const Vector3& velocity,
                                  const Vector3& planePoint, const Vector3& planeNormal) {
  if (velocity.magnitude() <= kStillSpeed) return {};
  const Vector3 along = velocity.normalized();
  const float facing = Vector3::Dot(along, planeNormal);
  if (std::abs(facing) < kTiny) return {ball.x, ball.y, planePoint.z};
  // The direction has length 1, so t is a distance along the flight. It is negative when the ball
  // flies away from the plane, and the hit then lies behind the ball.
  const float t = Vector3::Dot(planePoint - ball, planeNormal) / facing;
  const Vector3 hit = ball + along * t;
  return {Mathf::Clamp(hit.x, -kMaxTargetX, kMaxTargetX), Mathf::Clamp(hit.y, 0.0f, kMaxTargetY),
          hit.z};
}

KeeperMath::Blend KeeperMath::Evaluate(const Vector3& target, const Vector3& keeper,
                                       const Settings& s) {
  const float dx = target.x - keeper.x;
  Blend blend;
  // With minDistance 0.4, a dx of 0 gives 0.5, 0.2 gives 0.75, and 0.4 or more gives 1. Settings
  // need minDistance above 0 and each maximum above its minimum, or these divisions fail.
  blend.direction =
      (Mathf::Clamp(dx, -s.minDistance, s.minDistance) + s.minDistance) / (2 * s.minDistance);
  blend.distance = (Mathf::Clamp(std::abs(dx), s.minDistance, s.maxDistance) - s.minDistance) /
                   (s.maxDistance - s.minDistance);
  blend.height = (Mathf::Clamp(target.y, s.minHeight, s.maxHeight) - s.minHeight) /
                 (s.maxHeight - s.minHeight);
  return blend;
}

std::optional<float> KeeperMath::DiveStart(float targetZ, float ballZ, float speedZ,
                                           float jumpDuration, float predictFactor) {
  if (speedZ <= 0) return std::nullopt;
  const float timeLeft = (targetZ - ballZ) / speedZ;
  if (timeLeft < 0 || timeLeft > jumpDuration) return std::nullopt;
  // The later the call, the further into the dive it starts: a jump of 0.8 with 0.6 left gives 0.2
  // at factor 1.
  return (jumpDuration - timeLeft) * predictFactor;
}

const char* KeeperMath::DiveState(float distance) {
  // Under the default settings 0.1 means the target is less than 0.6 to the side: 0.4 + 0.1 * 2.
  return distance < 0.1f ? "save center" : "save";
}

KeeperMath::Hands KeeperMath::HandWeights(float weight, float hitWeight, float direction) {
  // Direction 0.5 gives each hand the plain product; 1 gives the left hand double and the right
  // none.
  return {weight * hitWeight * 2 * direction, weight * hitWeight * 2 * (1 - direction)};
}

std::optional<Vector3> KeeperMath::PlaceOnBisector(const Vector3& ball, const Vector3& poleLeft,
                                                   const Vector3& poleRight, float keeperZ) {
  const float toLeft = Vector3::Distance(ball, poleLeft);
  if (toLeft < kTiny) return std::nullopt;
  // An angle's bisector divides the opposite side in the ratio of the adjacent sides. With the
  // left post 10 away and the right 20, the ratio is 2 and the point lies a third of the way from
  // left to right.
  const float ratio = Vector3::Distance(ball, poleRight) / toLeft;
  const Vector3 onLine = (poleLeft * ratio + poleRight) / (ratio + 1);
  const float depth = onLine.z - ball.z;
  if (std::abs(depth) < kTiny) return std::nullopt;
  return Vector3::LerpUnclamped(ball, onLine, (keeperZ - ball.z) / depth);
}

}  // namespace soccer

#include "sports/bowling/TweenFragment.h"

#include "platform/core/Transform.h"
#include "platform/math/Random.h"
#include "platform/time/Time.h"

namespace bowling {

void TweenFragment::Start() {
  from_ = transform()->position();
  time_ = 0;
}

void TweenFragment::Update() {
  if (!TargetPos) return;
  time_ += 2 * sv::Time::deltaTime() * sv::Random::value();
  // No time to take: the piece is there at once (rather than nowhere, at 0 / 0).
  const float along = LerpTime > 0 ? time_ / LerpTime : 1;
  transform()->SetPosition(sv::Vector3::Lerp(from_, TargetPos->position(), along));
}

}  // namespace bowling

/*
 * Moves the local scale by a share of the distance left, so from 0 towards 1 it reads 0.1, 0.19,
 * 0.271; the speed follows the frame rate.
 */
#include "baseball/foundation/ui/DailogOnAndOffEffect.h"

#include "platform/core/Transform.h"

namespace baseball {

using namespace sv;

namespace {

constexpr float kShare = 0.1f;

}  // namespace

void DailogOnAndOffEffect::Update() {
  Transform& t = *transform();
  if (isOn) t.SetLocalScale(Vector3::Lerp(t.localScale(), Vector3::one(), kShare));
  // Starts from the scale the line above may just have set; with both flags on it settles near
  // 0.47.
  if (isOff) t.SetLocalScale(Vector3::Lerp(t.localScale(), Vector3::zero(), kShare));
}

}  // namespace baseball

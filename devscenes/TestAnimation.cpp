/*
 * Gives two swing states fixed shares of one layer and slows the global clock until the probe is
 * destroyed.
 */
#include "devscenes/TestAnimation.h"

#include <string>

#include "baseball/field/AnimationName.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationState.h"
#include "platform/time/Time.h"

namespace devscenes {

void TestAnimation::Start() {
  auto* clips = GetComponent<sv::Animation>();
  if (!clips) return;
  const std::string_view names[] = {baseball::AnimationName::swingDown,
                                    baseball::AnimationName::swingUp};
  // In the order of `names`, adding up to 1: a dis of 0.3 gives 0.3 to swingDown and 0.7 to
  // swingUp.
  const float weights[] = {dis, 1 - dis};
  for (int i = 0; i < 2; ++i) {
    sv::AnimationState* state = clips->GetState(names[i]);
    if (!state) continue;
    state->layer = 1;
    state->enabled = true;
    state->weight = weights[i];
  }
  // Saved before the change, as OnDestroy needs the old scale.
  timeScaleBefore = sv::Time::timeScale();
  sv::Time::SetTimeScale(0.1f);
}

void TestAnimation::OnDestroy() { sv::Time::SetTimeScale(timeScaleBefore); }

}  // namespace devscenes

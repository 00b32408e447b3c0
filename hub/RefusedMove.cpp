#include "hub/RefusedMove.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"

namespace hub {

// A shake still running ends first, so quick refusals never walk a target off its place. Only
// shakes end: the target's own tweens (a pick's lift, a carry) go on.
void RefusedMove::Shake(sv::GameObject& target) {
  sv::Tweens::Kill(kShakeId, true);
  sv::Tweens::PunchPosition(*target.transform(), {kShakeWidth, 0, 0}, kShakeSeconds)
      .SetId(kShakeId);
}

void RefusedMove::Buzz(sv::GameObject& target) {
  auto* voice = target.GetComponent<sv::AudioSource>();
  if (!voice) voice = target.AddComponent<sv::AudioSource>();
  voice->PlayOneShot(sv::AudioClip::Load(kSound));
}

void RefusedMove::Show(sv::GameObject& target) {
  Shake(target);
  Buzz(target);
}

}  // namespace hub

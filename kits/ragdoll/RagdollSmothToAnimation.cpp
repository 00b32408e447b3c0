/*
 * Starts the ragdoll's release together with a timer of the same length, which LateUpdate runs
 * until it can report the blend as over.
 */
#include "kits/ragdoll/RagdollSmothToAnimation.h"

#include "platform/anim/Animation.h"
#include "platform/figure/Ragdoll.h"
#include "platform/time/Time.h"

namespace kits {

sv::Animation* RagdollSmothToAnimation::animation() const {
  return GetComponent<sv::Animation>();
}

void RagdollSmothToAnimation::CrossFadeAnim(std::string_view name, float overSeconds) {
  sv::Animation* clips = animation();
  if (!clips) return;
  if (!clips->isPlaying()) {
    PlayAnimFromRagdoll(overSeconds);
    clips->Play(name);
  } else if (!clips->IsPlaying(name)) {
    clips->CrossFade(name, overSeconds);
  }
}

void RagdollSmothToAnimation::PlayAnimFromRagdoll(float overSeconds) {
  smoothCounter = 0;
  smoothAmount = 0;
  smoothFromRagdollOverSeconds = overSeconds;
  smoothFromRagdoll = true;
  if (auto* ragdoll = GetComponent<sv::Ragdoll>()) ragdoll->Off(overSeconds);
}

void RagdollSmothToAnimation::LateUpdate() {
  if (!smoothFromRagdoll) return;
  if (smoothAmount >= 1) {
    // Cleared before the delegate runs, so a new blend started from it is not cancelled.
    smoothFromRagdoll = false;
    if (delegate_SmoothRagdollOver) delegate_SmoothRagdollOver();
    return;
  }
  // The amount is taken before the time is added: over 0.5 seconds with steps of 0.25 it reads 0,
  // 0.5, 1, and the next frame reports the end.
  smoothAmount = smoothFromRagdollOverSeconds > 0 ? smoothCounter / smoothFromRagdollOverSeconds : 1;
  smoothCounter += sv::Time::deltaTime();
}

}  // namespace kits

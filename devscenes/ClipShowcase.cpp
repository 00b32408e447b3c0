/*
 * Scrubs one clip by hand: Start plays it at speed zero, and each Update adds to a clock from
 * which Show works out the clip's time.
 */
#include "devscenes/ClipShowcase.h"

#include <cmath>

#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/figure/Figure.h"
#include "platform/time/Time.h"

namespace devscenes {

void ClipShowcase::Start() {
  auto* animation = GetComponent<sv::Animation>();
  if (!animation || !animation->Play(clip)) return;
  // The showcase sets the time itself; a clip that plays once must not stop at its end.
  sv::AnimationState& state = *(*animation)[clip];
  if (state.effectiveWrapMode() != sv::WrapMode::Loop) state.wrapMode = sv::WrapMode::ClampForever;
  // At speed zero the clip does not advance, leaving Show in charge of its time.
  state.speed = 0;
  Show();
}

void ClipShowcase::Update() {
  elapsed_ += sv::Time::deltaTime();
  Show();
  auto* figure = GetComponent<sv::Figure>();
  if (figure && leftHandOn) figure->SetGoal(sv::AvatarIKGoal::LeftHand, leftHandOn->position(), 1);
}

void ClipShowcase::Show() {
  auto* animation = GetComponent<sv::Animation>();
  sv::AnimationState* state = animation ? (*animation)[clip] : nullptr;
  if (!state) return;
  const float length = state->length();
  const bool loops = state->effectiveWrapMode() == sv::WrapMode::Loop;
  const float period = loops ? length : length + kRest;
  // fmod keeps the sign of its dividend, so 100 periods are added to keep early times positive.
  // For a one-second clip that plays once, with moment 0.35, the period is 1.8: at 0 s t is 1.15,
  // held at the end, and at 1 s it is 0.35.
  const float t = std::fmod(elapsed_ + moment - kShownAt + 100 * period, period);
  state->time = loops ? t : std::fmin(t, length);
}

}  // namespace devscenes

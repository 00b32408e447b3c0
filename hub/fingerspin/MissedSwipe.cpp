#include "hub/fingerspin/MissedSwipe.h"

#include "hub/ballpump/ChainResult.h"
#include "hub/fingerspin/BasketballScript.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"

namespace hub {

// Pointer events run before Update, so on the frame of a press the ball already knows whether
// it was pressed.
void MissedSwipe::Update() {
  if (sv::Input::GetMouseButtonDown(0)) {
    tracking_ = true;
    onBall_ = ball && ball->held();
    from_ = sv::Input::mousePosition();
  }
  if (tracking_ && sv::Input::GetMouseButtonUp(0)) {
    tracking_ = false;
    const float travel = (sv::Input::mousePosition() - from_).magnitude();
    const bool playing = ball && !ball->ballLost() && !ChainResult::Won();
    if (!onBall_ && playing && travel >= kMinTravel) Show();
  }
  const bool over = !ball || ball->ballLost();
  if (sign && sign->activeSelf() && (over || sv::Time::unscaledTime() >= hideAt_)) {
    sign->SetActive(false);
  }
}

void MissedSwipe::Show() {
  if (!sign) return;
  sign->SetActive(true);
  hideAt_ = sv::Time::unscaledTime() + kShowSeconds;
}

}  // namespace hub

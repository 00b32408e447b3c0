/*
 * Books the finished play on entry, then holds until the next step is chosen. Entry resets the
 * per-play fields, updates the game status and may show the result; Reason then runs each frame. A
 * home run waits for the batter to finish running; other results either go to the extra-base
 * choice or count down with a possible throw home. Both countdowns end in the driver's
 * HandleHitBallPlayEnd, which requests the transition out.
 */
#include "baseball/match/FinishState.h"

#include <optional>

#include "platform/time/Time.h"

namespace baseball {

namespace {

constexpr int kHomePlate = 0;

struct ResultShow {
  SoundIds sound;
  int style;
};

// The sound before the caption and the caption's style; none: no sound, the plain caption.
std::optional<ResultShow> ShowOf(EHitResult result) {
  switch (result) {
    case EHitResult::HomeRun: return ResultShow{SoundIds::HomeRun, 0};
    case EHitResult::Strikeout: return ResultShow{SoundIds::Hit, 1};
    case EHitResult::Double:
    case EHitResult::Single:
    case EHitResult::SingleOnBunt:
    case EHitResult::InfieldSingle:
    case EHitResult::InfieldSingleInHole: return ResultShow{SoundIds::Hit, 2};
    case EHitResult::SafeGoingForExtraBase:
    case EHitResult::SafeOnSteal: return ResultShow{SoundIds::Hit, -1};
    default: return std::nullopt;
  }
}

bool EndsWithThrowHome(EHitResult result) {
  return result == EHitResult::Double || result == EHitResult::Single ||
         result == EHitResult::FlyOutRunnerOnThirdTags || result == EHitResult::FlyOut;
}

}  // namespace

void FinishState::DoBeforeEntering() {
  // The same state object serves play after play, so without this only the first hit would get its
  // throw home.
  throwFlag = false;
  driver().isFinish = true;
  time = IsHomeRun() ? kHomeRunTime : kPlayTime;
  rules().UpdateGameStatusAtEndOfPlay();
  if (ShouldShowResult()) ShowResult();
}

// An open extra-base choice holds the caption back; Reason makes the same test and leaves for the
// choice.
bool FinishState::ShouldShowResult() const {
  const EHitResult result = rules().CurrentHitResult();
  return !rules().ShouldUserGetChoiceForExtraBase(false) && result != EHitResult::None &&
         result != EHitResult::WildPitch && result != EHitResult::PassedBall;
}

void FinishState::ShowResult() const {
  const std::optional<ResultShow> show = ShowOf(rules().CurrentHitResult());
  if (show) PlaySound(show->sound);
  screen().ShowText(rules().DetermineHitResultStringToShow(), show ? show->style : -1);
}

void FinishState::Reason() {
  if (IsHomeRun()) {
    // The last second starts only once the batter has stopped running; until then the time stays
    // at its full value.
    if (field().IsBatterRunningOver()) CountDownToPlayEnd();
    return;
  }
  // Tested ahead of the countdown, so while the choice is open neither the pause nor the throw
  // home begins.
  if (rules().ShouldUserGetChoiceForExtraBase(false)) {
    Request(Transition::GoExtraBase);
    return;
  }
  time -= sv::Time::deltaTime();
  ThrowHomeOnce();
  if (time < 0) driver().HandleHitBallPlayEnd();
}

void FinishState::ThrowHomeOnce() {
  if (throwFlag || !EndsWithThrowHome(rules().CurrentHitResult())) return;
  throwFlag = true;
  field().ThrowBallToBaseAfterDelay(driver().iFieldingPlayerWithBall, kHomePlate, kThrowSpeed,
                                    kThrowDelay, false);
  camera().SwitchToFreeze();
}

void FinishState::CountDownToPlayEnd() {
  time -= sv::Time::deltaTime();
  if (time < 0) driver().HandleHitBallPlayEnd();
}

}  // namespace baseball

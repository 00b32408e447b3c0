/*
 * Judges the pitch once on entry, then leaves on the first Reason. Entry raises the count on the
 * shared scoreboard and either shows a caption or forces the result and starts the runners. Reason
 * picks the exit from the driver's flags and the rules' current result.
 */
#include "baseball/match/PostPitchState.h"

#include "baseball/foundation/root/Platform.h"

namespace baseball {

namespace {

constexpr int kTutorialStepMissedPitch = 33;

// Both ends count as inside: 1 and 3 are in the zone, 0.9 and 3.1 are not.
bool InZone(float target) { return target >= 1 && target <= 3; }

}  // namespace

void PostPitchState::DoBeforeEntering() {
  // A pick-off is no pitch, so it returns before the count is touched.
  if (driver().isPickOff) {
    screen().HideSpeedAndBox();
    return;
  }
  if (UserBats()) ShowMissedSwing();
  screen().ShowBallSpeed();
  if (driver().WasPitchAStrike()) {
    CountStrike();
  } else {
    CountBall();
  }
  // The board shows the count the caption calls.
  screen().UpdateScoreBoard();
}

void PostPitchState::ShowMissedSwing() const {
  const sv::Vector2 target = field().PitchTarget();
  // The timing hint needs a swing at a pitch inside the zone on both axes; a swing at a pitch
  // outside gets none.
  if (driver().didSwing && InZone(target.x) && InZone(target.y)) {
    screen().ShowDialogMidText(driver().isEarly ? "Too Early!" : "Too Late!");
  }
  if (IsTutorial() && !Career().tutorialsData.firstPlay && Game().PitchingTeam()->pitchesNum == 2) {
    Platform::FlurryLogEvent(Flurry::Tutorial, FlurryType::Step, kTutorialStepMissedPitch);
  }
}

void PostPitchState::CountStrike() const {
  ScoreboardData& board = Board();
  board.Strikes += 1;
  // The count is raised first, so a batter with two strikes reaches 3 here and gets the forced
  // result instead of a caption.
  if (board.Strikes >= 3) {
    rules().ForceHitResultToStrikeout();
    field().StartBaserunnersAfterStrikeout();
  } else if (ShouldShowText()) {
    screen().ShowText(StrikeText(board.Strikes, board.Balls), -1);
  }
}

void PostPitchState::CountBall() const {
  ScoreboardData& board = Board();
  board.Balls += 1;
  if (board.Balls >= 4) {
    rules().ForceHitResultToWalk();
    field().StartBaserunnersAfterWalk(false, kWalkDelay);
  } else if (ShouldShowText()) {
    screen().ShowText(BallText(board.Strikes, board.Balls), -1);
  }
}

std::string PostPitchState::StrikeText(int strikes, int balls) {
  if (strikes == 1) return "Strike!";
  // Reached at two strikes: 3 balls make it a full count, while 1 strike with 3 balls has already
  // returned the plain caption.
  return balls == 3 ? "Strike!\nFull Count!" : "Strike 2!";
}

std::string PostPitchState::BallText(int strikes, int balls) {
  if (balls == 1) return "Ball!";
  if (balls == 2) return "Ball 2!";
  // Three balls from here on: 0 strikes give the 3-0 caption, 1 the plain "Ball 3!" and 2 the full
  // count.
  if (strikes == 0) return "Ball!\n3-0 Count!";
  return strikes == 2 ? "Ball 3!\nFull Count!" : "Ball 3!";
}

bool PostPitchState::IsWildPitchOrPassedBall() const {
  const EHitResult result = rules().CurrentHitResult();
  return result == EHitResult::WildPitch || result == EHitResult::PassedBall;
}

bool PostPitchState::ShouldShowText() const {
  return !driver().isStealing && !IsWildPitchOrPassedBall();
}

void PostPitchState::Reason() {
  // The order is a priority: a steal on a wild pitch goes to Stealing, not WildPitch.
  if (driver().isPickOff) {
    Request(Transition::PickOff);
  } else if (driver().isStealing) {
    Request(Transition::Stealing);
  } else if (IsWildPitchOrPassedBall()) {
    Request(Transition::WildPitch);
  } else {
    Request(Transition::ProcessFinish);
  }
}

}  // namespace baseball

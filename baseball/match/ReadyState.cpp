/*
 * Prepares the match for the next pitch and picks the way to it. Entering clears isInit, Act then
 * does the preparation once, and Reason waits for it. In a new game Reason first shows the opening
 * and then holds until the driver's showStart is down; after that LeftAciton requests the dialog
 * or the throw. The user's side, set in the driver during preparation, decides which dialog is
 * possible.
 */
#include "baseball/match/ReadyState.h"

#include "baseball/foundation/common/GlobeData.h"
#include "baseball/foundation/root/Platform.h"
#include "baseball/match/TestHit.h"

namespace baseball {

namespace {

// Sends the first-time event of a kind once per career, marking its settings flag.
void LogFirstTime(bool& flag, FlurryType kind) {
  // The flag is a reference into the settings, so raising it below is what stops later sends.
  if (flag) return;
  flag = true;
  Platform::FlurryLogEvent(Flurry::First, kind, 0);
}

}  // namespace

void ReadyState::Act() {
  if (!isInit) InitGamePlay();
}

void ReadyState::InitGamePlay() {
  isInit = true;
  // The side comes first because Init hands it to the field.
  driver().gameStyle = UsersSide();
  Init();
}

EGameStyle ReadyState::UsersSide() {
  const bool userIsHome = Game().HomeTeam->UserName == GlobeData::UserName;
  const bool top = Board().InningHalf == EInningHalf::Top;
  // Equal values mean the field: home in the top half (true, true) or visiting in the bottom half
  // (false, false). Home in the bottom half differs, so the user bats.
  return userIsHome == top ? EGameStyle::ThrowBall : EGameStyle::HitBall;
}

void ReadyState::Init() {
  // Comes before the scoreboard update so that the board shows the outs and runners of the hook.
  ApplyTestHook();
  field().Init(driver().gameStyle);
  screen().UpdateScoreBoard();
  ClearPitchFlags();
  PlaySound(SoundIds::CrowdNormal);
}

void ReadyState::ApplyTestHook() const {
  const TestHit* hook = TestHook();
  if (!hook) return;
  ScoreboardData& board = Board();
  board.Outs = hook->outs;
  // A flag only adds a runner; one that is off leaves the base as it is.
  if (hook->firstRunner) board.PlayerOnFirst = TestHit::kRunnerId;
  if (hook->secondRunner) board.PlayerOnSecond = TestHit::kRunnerId;
  if (hook->thirdRunner) board.PlayerOnThird = TestHit::kRunnerId;
}

void ReadyState::ClearPitchFlags() const {
  MatchDriver& d = driver();
  d.didHit = false;
  d.didSwing = false;
  d.didHitByPitch = false;
  d.didBackAway = false;
  d.isEarly = false;
  // -1 stands for no base and, on the next line, no fielder; 0 could be read as an index.
  d.iBaseTouchedByFielder = -1;
  d.iFieldingPlayerWithBall = -1;
  d.bFielderTouchingBaseWithBall = false;
  rules().ClearBattedBallFlags();
}

void ReadyState::Reason() {
  if (!isInit) return;
  if (!Game().beginOfGame) {
    ShowStartOfGame();
  } else if (!driver().showStart) {
    LeftAciton();
  }
}

void ReadyState::ShowStartOfGame() const {
  LogStartOfGame();
  driver().ShowBeginOfGame();
  // Raised after the opening is shown, so the next Reason goes on to the showStart check instead
  // of opening the game again.
  Game().beginOfGame = true;
  PlaySound(SoundIds::BgmBegin);
  Career().levelDataAndDailyTask.InitBehaviorGame();
}

void ReadyState::LogStartOfGame() const {
  MyTeamData& career = Career();
  SettingData& settings = Settings();
  switch (Game().Matchup) {
    case EMatchType::LeagueGame:
      Platform::FlurryLogEvent(Flurry::Season, FlurryType::SeasonGameStart,
                               Game().ScheduledInnings());
      if (const MySeasonData* season = career.seasonData.get()) {
        Platform::FlurryLogEvent(
            Flurry::Season,
            season->IsShort() ? FlurryType::SeasonSmallIndexStart : FlurryType::SeasonBigIndexStart,
            season->gameNum + season->finalNum * 100);
      }
      LogFirstTime(settings.FirstSeasonGameStart, FlurryType::FirstSeasonGameStart);
      career.levelDataAndDailyTask.UpdateLevelUpAndDailyTask(ETask::Behavior, 1, 29, -1);
      break;
    case EMatchType::CupGame:
      LogFirstTime(settings.FirstCupGameStart, FlurryType::FirstCupGameStart);
      if (const MyCupData* cup = career.cupData.get()) {
        Platform::FlurryLogEvent(Flurry::Cup, FlurryType::CupStart,
                                 cup->roundNum + career.cupDiffNum * 10);
      }
      break;
    case EMatchType::QuickGame:
      LogFirstTime(settings.FirstQuickGameStart, FlurryType::FirstQuickGameStart);
      break;
  }
}

void ReadyState::LeftAciton() {
  MatchDriver& d = driver();
  // With the test hook the user always bats and no dialog opens.
  if (TestHook()) {
    d.gameStyle = EGameStyle::HitBall;
    Request(Transition::ThrowBall);
    return;
  }
  // Any play style but Nothing opens the dialog of the user's side without asking the driver
  // whether it is due.
  if (Game().PlayStyle != EPlayStyle::Nothing) {
    d.InitPitch();
    Request(UserBats() ? Transition::BatterInfo : Transition::PitherInfo);
    return;
  }
  if (UserBats() && d.ShouldShowBatterInfo()) {
    Request(Transition::BatterInfo);
  } else if (UserBats() || !d.ShouldShowPitcherInfo()) {
    Request(Transition::ThrowBall);
  } else {
    Request(Transition::PitherInfo);
  }
}

}  // namespace baseball

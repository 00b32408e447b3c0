/*
 * Decides what follows a finished play and carries out the ways out of a match.
 * HandleHitBallPlayEnd updates the count, the batting slot and PlayStyle, then moves on to the
 * next pitch or to the end of the half inning, the game or the tutorial. SetTransition without a
 * delay enters the next state inside the call, so values set after it come too late for that
 * state's entering step. The game, career and settings are reached through AppManager and must
 * exist, as MatchContext::Missing checks. BookEndOfGame has to run before MenuAction, whose cup
 * log reads the outcome it stores.
 */
#include "baseball/match/MatchFlow.h"

#include "baseball/foundation/common/Flurry.h"
#include "baseball/foundation/common/GlobeData.h"
#include "baseball/foundation/root/AppManager.h"
#include "baseball/foundation/save/StoreManager.h"
#include "baseball/foundation/tables/PlayerData.h"
#include "baseball/foundation/ui/LoadingSceneBuilder.h"
#include "baseball/match/GameControl.h"
#include "platform/core/SceneManager.h"
#include "platform/log/Debug.h"

namespace baseball {

namespace {

constexpr int kLastSlot = 8;
constexpr int kTutorialSwitchPitches = 3;
constexpr int kTutorialEndPitches = 1;
constexpr int kTutorialStepSwung = 41;
constexpr int kTutorialStepWatched = 40;
constexpr int kPlayMenu = 1;
constexpr int kSeasonMenu = 2;
constexpr int kCupMenu = 3;
constexpr float kStayBaseDelay = 1;
constexpr int kLastEarlyInning = 5;
constexpr float kTiredEarly = 0.2f;
constexpr float kTiredLate = 0.4f;
constexpr int kPinchHitMargin = 90;

bool IsTutorial() { return AppManager::instance->isTutorials; }

GameData& Game() { return *AppManager::instance->ActiveGame; }
MyTeamData& Career() { return *AppManager::instance->StoreManager->myTeamData; }
SettingData& Settings() { return *AppManager::instance->StoreManager->settingData; }

// Sets a first-time flag once, with its analytics.
void MarkFirst(bool& flag, FlurryType kind) {
  if (flag) return;
  flag = true;
  LogFlurryEvent(Flurry::First, kind, 0);
}

int InningsCount(EMatchInnings innings) {
  switch (innings) {
    case EMatchInnings::one: return 1;
    case EMatchInnings::three: return 3;
    case EMatchInnings::six: return 6;
    default: return 9;
  }
}

}  // namespace

bool MatchFlow::ShouldPickOff(const GameData& game) {
  return !IsTutorial() && game.ManOnBase(1) && !game.ManOnBase(2);
}

// A reliever identity of 0 means there is nobody to bring in.
bool MatchFlow::ShouldChangePitcher(const GameData& game, int pitcherId, int relieverId) {
  if (IsTutorial() || relieverId == 0) return false;
  const int full = AppManager::instance->GetVitality(pitcherId);
  // A pitcher without a known full vitality cannot be judged tired.
  if (full <= 0) return false;
  // With 30 of 100 left the share is 0.3: the pitcher stays through inning 5, where the limit is
  // 0.2, but is due for a change from inning 6, where it is 0.4.
  const float left = static_cast<float>(game.PitchingTeam()->CurrentPitcherVitality) / full;
  return left < (game.Scoreboard->Inning <= kLastEarlyInning ? kTiredEarly : kTiredLate);
}

bool MatchFlow::ShouldChangeBatter(const PlayerData& pitcher, const PlayerData& batter,
                                   int pinchHitterId) {
  if (IsTutorial() || pinchHitterId == 0) return false;
  // Pitcher ratings of 80, 80 and 80 against batter ratings of 50, 50 and 50 give 240 - 150 = 90,
  // just enough for a pinch hitter; one more batter point and he stays.
  const int margin = pitcher.ControlRating + pitcher.StuffRating + pitcher.ArmRating -
                     batter.HittingRating - batter.PowerRating - batter.SpeedRating;
  return margin >= kPinchHitMargin;
}

// A base is emptied with -1, not 0. The earned-run outs and runners are reset along with the real
// ones; balls and strikes are left to the caller.
void MatchFlow::ClearBasesAndOuts(ScoreboardData& board) {
  board.Outs = 0;
  board.PlayerOnFirst = board.PlayerOnSecond = board.PlayerOnThird = -1;
  board.EarnedRunOuts = 0;
  board.EarnedRunPlayerOnFirst = board.EarnedRunPlayerOnSecond = board.EarnedRunPlayerOnThird = -1;
}

void MatchFlow::HandleHitBallPlayEnd(MatchContext& match) {
  match.screen->HideBaseRun();
  GameData& game = Game();
  ScoreboardData& board = *game.Scoreboard;
  MatchDriver& driver = *match.driver;
  if (IsTutorial()) {
    // With the user batting, the third pitch switches the sides; with the user pitching, the first
    // one ends the tutorial. At other counts the tutorial goes through the normal flow below.
    const int pitches = game.PitchingTeam()->pitchesNum;
    const bool userBats = driver.gameStyle == EGameStyle::HitBall;
    if (userBats && pitches == kTutorialSwitchPitches) {
      SwitchTutorialSides(match);
      return;
    }
    if (!userBats && pitches == kTutorialEndPitches) {
      match.control->SetTransition(Transition::EndOfTutorials);
      return;
    }
  }
  // Neither the batting slot nor the count is touched here, so the same at-bat goes on.
  if (match.rules->IsHitResult()) {
    game.PlayStyle = EPlayStyle::Nothing;
    NextPitchOrEndOfGame(match);
  } else if (driver.isStealing || driver.isPickOff || driver.flagPassedBall ||
             driver.flagWildPitch) {
    if (board.Outs < 3) {
      game.PlayStyle = EPlayStyle::Nothing;
      NextPitchOrEndOfGame(match);
    } else {
      // The third out came on the bases: the count is cleared but the slot stays, so the
      // interrupted batter does not lose his turn.
      board.Strikes = board.Balls = 0;
      EndHalfInningOrGame(match);
    }
  } else {
    TeamData& batting = *game.HittingTeam();
    // Slots run from 0 to 8: 7 moves on to 8, and 8 wraps to 0.
    batting.NextBatterSlot = batting.NextBatterSlot + 1 > kLastSlot ? 0 : batting.NextBatterSlot + 1;
    board.Strikes = board.Balls = 0;
    game.PlayStyle = EPlayStyle::ChangeBatter;
    if (board.Outs < 3) {
      NextPitchOrEndOfGame(match);
    } else {
      EndHalfInningOrGame(match);
    }
  }
  // This runs after the next state has been entered, so its entering step still sees this play's
  // flags, and any of these four that it set would be cleared here.
  driver.isStealing = driver.isBunting = driver.isPickOff = driver.isHitByPitch = false;
}

// The scoreboard and PlayStyle are set up before Restart, because the next state is entered within
// that call.
void MatchFlow::SwitchTutorialSides(MatchContext& match) {
  LogFlurryEvent(Flurry::Tutorial, FlurryType::Step,
                 match.driver->didSwing ? kTutorialStepSwung : kTutorialStepWatched);
  match.field->TransitionClothes(GlobeData::UniformHomeID, GlobeData::UniformVisitingID);
  GameData& game = Game();
  game.Scoreboard->InningHalf = EInningHalf::Bottom;
  game.Scoreboard->Strikes = game.Scoreboard->Balls = 0;
  ClearBasesAndOuts(*game.Scoreboard);
  game.PlayStyle = EPlayStyle::InningOfStart;
  match.control->SetTransition(Transition::Restart);
}

// The run that puts the home side ahead in the last inning's bottom half ends the game there,
// whatever the outs.
void MatchFlow::NextPitchOrEndOfGame(MatchContext& match) {
  if (Game().IsGameNowOver()) {
    sv::Debug::Log("MatchFlow: the winning run ends the game");
    match.control->SetTransition(Transition::EndOfGame);
  } else {
    match.control->SetTransition(Transition::Restart);
  }
}

void MatchFlow::EndHalfInningOrGame(MatchContext& match) {
  GameData& game = Game();
  if (game.IsGameNowOver()) {
    match.control->SetTransition(Transition::EndOfGame);
  } else {
    match.control->SetTransition(Transition::EndOfInning);
    // Set after the transition, so the entering step of the inning's end still sees the previous
    // style.
    game.PlayStyle = EPlayStyle::InningOfStart;
  }
}

// The runner furthest along gets the offer: with third taken it names base 3 and the player there,
// otherwise base 2 and its player, so one of the two must be occupied. A double names third
// without looking. Any result other than a double or a single gets the fly-out text.
MatchFlow::ExtraBaseOffer MatchFlow::GoExtraBaseOffer(const GameData& game, EHitResult result) {
  const ScoreboardData& board = *game.Scoreboard;
  if (result == EHitResult::Double) return {"Double!", 3, 2, board.PlayerOnThird};
  const bool single = result == EHitResult::Single;
  const bool thirdTaken = game.ManOnBase(3);
  return {single ? "Single!" : "Fly out!", thirdTaken ? 3 : 2, single ? 1 : 0,
          thirdTaken ? board.PlayerOnThird : board.PlayerOnSecond};
}

void MatchFlow::StayBaseAction(MatchContext& match) {
  // The callback holds the context by reference and runs a second later from GameControl's Update,
  // so the context must live at least that long. A transition pending at that moment would win
  // over it.
  match.control->SetTransition(kStayBaseDelay, [&match] { match.driver->HandleHitBallPlayEnd(); });
}

bool MatchFlow::BookEndOfGame() {
  AppManager& app = *AppManager::instance;
  const GameData& game = Game();
  const bool win = game.IsPlayerWin();
  app.StoreMatchupGameResult(game.Matchup, win, false, -1, -1, -1);
  app.isGame = true;
  app.isLose = !win;
  return win;
}

// Each kind of match picks the menu to return to; another kind leaves nextMenu as it was. The
// first-time flags and the logging come before the scene load.
void MatchFlow::MenuAction() {
  GlobeData::nextScene = 0;
  const GameData& game = Game();
  SettingData& settings = Settings();
  switch (game.Matchup) {
    case EMatchType::QuickGame:
      MarkFirst(settings.FirstQuickGameFinish, FlurryType::FirstQuickGameFinish);
      GlobeData::nextMenu = kPlayMenu;
      break;
    case EMatchType::LeagueGame:
      LogGameFinished(game);
      MarkFirst(settings.FirstSeasonGameFinish, FlurryType::FirstSeasonGameFinish);
      GlobeData::nextMenu = kSeasonMenu;
      break;
    case EMatchType::CupGame:
      MarkFirst(settings.FirstCupGameFinish, FlurryType::FirstCupGameFinish);
      LogGameFinished(game);
      GlobeData::nextMenu = kCupMenu;
      break;
    default: break;
  }
  LoadLoading();
}

void MatchFlow::LogGameFinished(const GameData& game) {
  const MyTeamData& career = Career();
  if (game.Matchup == EMatchType::CupGame) {
    const int round = career.cupData ? career.cupData->roundNum : 0;
    // Packs three values into one number: difficulty 2, round 3 and a loss give 200 + 30 + 1 =
    // 231. Without cup data the round counts as 0.
    LogFlurryEvent(Flurry::Cup, FlurryType::Finished,
                   career.cupDiffNum * 100 + round * 10 + (AppManager::instance->isLose ? 1 : 0));
    return;
  }
  LogFlurryEvent(Flurry::Season, FlurryType::SeasonGameFinish, InningsCount(game.MatchInnings));
  if (const MySeasonData* season = career.seasonData.get()) {
    // Game 12 with a finalNum of 1 is logged as 12 + 100 = 112.
    LogFlurryEvent(Flurry::Season,
                   season->IsShort() ? FlurryType::SeasonSmallIndexFinish
                                     : FlurryType::SeasonBigIndexFinish,
                   season->gameNum + season->finalNum * 100);
  }
}

// Leaves nextMenu untouched and logs nothing, unlike MenuAction.
void MatchFlow::HomeAction() {
  GlobeData::nextScene = 0;
  LoadLoading();
}

void MatchFlow::LoadLoading() { sv::SceneManager::LoadScene(LoadingSceneBuilder::SceneName); }

}  // namespace baseball

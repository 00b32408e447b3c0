// The at-bat driver after a play: what comes next, the in-match dialogs with the actions their
// buttons run, the opening, the pause menu, the tutorial's hint buttons and the way out.
#include <string>

#include "baseball/field/Ball.h"
#include "baseball/field/Batter.h"
#include "baseball/field/CameraManagerBaseBall.h"
#include "baseball/field/FieldingManager.h"
#include "baseball/field/Pitcher.h"
#include "baseball/foundation/common/Flurry.h"
#include "baseball/foundation/common/GlobeData.h"
#include "baseball/foundation/common/Utils.h"
#include "baseball/foundation/root/AppManager.h"
#include "baseball/foundation/ui/LoadingSceneBuilder.h"
#include "baseball/match/GameControl.h"
#include "baseball/match/MatchFlow.h"
#include "baseball/match/game/Achievements.h"
#include "baseball/match/rules/BaseballSim.h"
#include "baseball/play/GameplayManager.h"
#include "baseball/screen/ScoreBoard.h"
#include "baseball/screen/UIPlaying.h"
#include "platform/core/SceneManager.h"
#include "platform/log/Debug.h"
#include "platform/time/Time.h"

namespace baseball {

namespace {

// Passed with Transition::ProcessFinish once the user has sent the runner for the extra base.
constexpr int kExtraBaseTurnaround = 5;
constexpr float kExtraBaseThrowLead = 1.0f;
// A subscript into flagLevelTask, so the flag set is the one at index 2.
constexpr int kTutorialLevelTask = 2;
constexpr int kTutorialLevelStep = 12;
constexpr int kPlayMenu = 1;

// Turns a failed table lookup into a blank row, so that callers can bind a reference without
// testing for null. The blank row is static because the reference outlives the call.
const PlayerData& Known(const PlayerData* row) {
  static const PlayerData nobody;
  return row ? *row : nobody;
}

// Dereferences AppManager::instance unchecked, so nothing here may read the tables before that
// instance exists.
const StorageManager& Tables() { return *AppManager::instance->StorageManager; }

// Looks in the batter table only. An id without a row counts as speed 0, which the dialogs then
// show.
int SpeedOf(int playerId) {
  const PlayerData* row = Tables().BatterDataList.getByID(playerId);
  return row ? row->SpeedRating : 0;
}

// Both the roster row and its name may be null, and either case gives an empty name.
std::string NameOf(const TeamData& team) {
  return team.RosterData && team.RosterData->Name ? *team.RosterData->Name : "";
}

void Hide(const sv::Ref<sv::GameObject>& object) {
  if (object) object->SetActive(false);
}

void LoadLoading() { sv::SceneManager::LoadScene(LoadingSceneBuilder::SceneName); }

}  // namespace

// The lambda carries a Ref and the member pointer instead of a bare this, and tests the Ref when
// the button is pressed rather than when the dialog is built. A button pressed after the driver
// has gone therefore does nothing.
std::function<void()> GameplayManager::Action(void (GameplayManager::*method)()) {
  return [self = sv::Ref<GameplayManager>(this), method] {
    if (self) (self.get()->*method)();
  };
}

// The tutorial test comes first, so the rules engine is not asked during a tutorial.
// ShouldShowBatterInfo() is the OR of this and ShouldSteal(), so it is false there too.
bool GameplayManager::ShouldBunt() const { return !IsTutorial() && Sim()->ShouldUserGetChoiceForBunt(); }

bool GameplayManager::ShouldSteal() const {
  return !IsTutorial() && Sim()->ShouldUserGetChoiceForSteal();
}

// Passes the id that GetIDForChangeBatter(true) returns, the same one ShowChange() offers as its
// first choice.
bool GameplayManager::ShouldChangeBatter() const {
  return MatchFlow::ShouldChangeBatter(PitcherData(), BatterData(),
                                       Sim()->GetIDForChangeBatter(true));
}

bool GameplayManager::ShouldPickOff() const { return MatchFlow::ShouldPickOff(Game()); }

// Used in three ways: it offers the change in the pitcher dialog, answers ShouldDrink(), and makes
// ShowBatterInfo() replace the pitcher without asking the user.
bool GameplayManager::ShouldChangePitcher() const {
  return MatchFlow::ShouldChangePitcher(Game(), Game().PitchingTeam()->Pitcher,
                                        Sim()->GetIDForChangePitcher(true));
}

// Raises showStart, which the screen reads through ShowStart(). EndBeginOfGame() undoes the flag,
// the overlay and the camera view together, so a change to one method usually needs its mirror in
// the other.
void GameplayManager::ShowBeginOfGame() {
  showStart = true;
  if (tapPlay) tapPlay->SetActive(true);
  if (CameraManagerBaseBall* view = Camera()) view->ShowStart();
}

void GameplayManager::EndBeginOfGame() {
  showStart = false;
  if (tapPlay) tapPlay->SetActive(false);
  if (CameraManagerBaseBall* view = Camera()) {
    view->EndStart();
    view->Reset();
  }
}

// Here the user bats, so a pitcher who is due for a change is replaced at once with the engine's
// first candidate. This happens before the dialog is filled, since PitcherData() is read again for
// its arguments and must be read after the swap.
void GameplayManager::ShowBatterInfo() {
  UIPlaying& ui = *Screen();
  Hide(ui.dialogGame.tutorialsWarmUp);
  if (ShouldChangePitcher()) {
    Sim()->ManualPutInNewPitcher(true);
    // The field is reset right after the swap, before the dialog opens over it.
    Field()->Reset(gameStyle);
  }
  ui.ShowBatterInfo(PitcherData(), BatterData(), *Game().PitchingTeam(), Game(), ShouldBunt(),
                    Action(&GameplayManager::BuntAction), ShouldSteal(), Action(&GameplayManager::StealAction),
                    ShouldChangeBatter(), Action(&GameplayManager::ChangeBatterAction), Action(&GameplayManager::HitAction));
}

void GameplayManager::ShowPitcherInfo() {
  UIPlaying& ui = *Screen();
  Hide(ui.dialogGame.tutorialsStrikeOpponent);
  // Asked once and used for both the change and the drink offer, because ShouldDrink() is the same
  // test.
  const bool change = ShouldChangePitcher();
  ui.ShowPitcherInfo(PitcherData(), BatterData(), *Game().PitchingTeam(), ShouldPickOff(),
                     Action(&GameplayManager::StartPickOff), change, Action(&GameplayManager::ChangePictcherAction), change,
                     Action(&GameplayManager::DrinkAction), Action(&GameplayManager::PitcherThrowBall));
}

// One dialog serves both sides: UserBats() picks the table, the candidates, the current player and
// the handlers, so those choices must agree. The flag true means the first candidate and false the
// second, here and in the handlers that make the swap.
void GameplayManager::ShowChange() {
  const bool pitching = !UserBats();
  BaseballSim& rules = *Sim();
  // The cast gives both arms of the conditional one list type, so the reference binds to the table
  // itself.
  const PlayerDataList& list = pitching ? static_cast<const PlayerDataList&>(Tables().PitcherDataList)
                                        : Tables().BatterDataList;
  const int first = pitching ? rules.GetIDForChangePitcher(true) : rules.GetIDForChangeBatter(true);
  const int second =
      pitching ? rules.GetIDForChangePitcher(false) : rules.GetIDForChangeBatter(false);
  const PlayerData& current = pitching ? PitcherData() : BatterData();
  auto choice1 = pitching ? Action(&GameplayManager::ChangePitcherSelectionChoice1)
                          : Action(&GameplayManager::ChangeBatterSelectionChoice1);
  auto choice2 = pitching ? Action(&GameplayManager::ChangePitcherSelectionChoice2)
                          : Action(&GameplayManager::ChangeBatterSelectionChoice2);
  // The first candidate goes in as a reference, with a blank row if the lookup fails. The second
  // stays a pointer, so null can tell the dialog that there is no second row.
  Screen()->ShowChange(pitching, current, Known(list.getByID(first)), list.getByID(second),
                       Game().PitchingTeam()->CurrentPitcherVitality, choice1, choice2,
                       Action(&GameplayManager::ChangeBack));
}

void GameplayManager::ShowBaseRun() {
  const ScoreboardData& board = *Game().Scoreboard;
  // A base holding -1 is empty and is sent as false with speed 0. With ids 12, -1 and 40 the
  // dialog gets true, false, true and the speeds of 12, 0 and 40, followed by the batter's own.
  const int bases[] = {board.PlayerOnFirst, board.PlayerOnSecond, board.PlayerOnThird};
  Screen()->ShowBaseRun(bases[0] != -1, bases[1] != -1, bases[2] != -1,
                        bases[0] != -1 ? SpeedOf(bases[0]) : 0,
                        bases[1] != -1 ? SpeedOf(bases[1]) : 0,
                        bases[2] != -1 ? SpeedOf(bases[2]) : 0, BatterData().SpeedRating);
}

// Only logs the result; MatchFlow decides what follows. Without a match the log line is all that
// happens.
void GameplayManager::HandleHitBallPlayEnd() {
  sv::Debug::Log(std::string("GameplayManager: play over (the user ") +
                 (UserBats() ? "bats" : "pitches") + "), " + Sim()->DetermineHitResultStringToShow());
  if (match) MatchFlow::HandleHitBallPlayEnd(*match);
}

void GameplayManager::ShowGoExtraBase() {
  const MatchFlow::ExtraBaseOffer offer = MatchFlow::GoExtraBaseOffer(Game(), Sim()->hitResult);
  // Kept in a field because the answer comes later: GoExtraAction() needs the same count when the
  // button is pressed.
  iBasesGainedBefore = offer.basesGainedBefore;
  const PlayerData& runner = Known(Tables().BatterDataList.getByID(offer.runnerId));
  Screen()->ShowGoExtraBase(Action(&GameplayManager::GoExtraAction), Action(&GameplayManager::StayBaseAction), offer.title,
                            offer.targetBase, runner.PlayerName,
                            runner.SpeedRating);
}

// The order matters: the transition is requested first, the camera then follows the ball, the
// engine rules on the runner, and only then do the runner and the fielders start, because the
// runner's start takes the engine's verdict.
void GameplayManager::GoExtraAction() {
  if (match && match->control) {
    match->control->SetTransition(kExtraBaseTurnaround, Transition::ProcessFinish);
  }
  FieldingManager& director = *Field();
  BaseballSim& rules = *Sim();
  Ball* ball = director.Ball.get();
  if (CameraManagerBaseBall* view = Camera(); view && ball) {
    view->FollowBallWithCameraRotating(ball, director.GetWallPosAndHeight(rules.fFinalHitAngleUsed),
                                       rules.fCameraRelativeHitAngle, true);
  }
  const ScoreboardData& board = *Game().Scoreboard;
  // The runner on third is preferred. If third holds -1 and second holds 8, runner 8 is judged; if
  // both are taken, the one on third is.
  const int runner = board.PlayerOnThird != -1 ? board.PlayerOnThird : board.PlayerOnSecond;
  const sv::Vector3 at = ball ? ball->CurrentPosition() : sv::Vector3();
  // hitResult is read just below to tell whether the runner is safe, so this call must stay ahead
  // of it. Null is passed when there is no ball to give a position.
  rules.DetermineIfRunnerMakesExtraBaseSafely(SpeedOf(runner), ball ? &at : nullptr);
  director.StartBaserunnerGoingForExtraBase(iBasesGainedBefore,
                                            rules.hitResult == EHitResult::SafeGoingForExtraBase);
  // Takes the same iBasesGainedBefore as the runner's start, so that the throw and the run concern
  // the same advance.
  director.StartFieldersAndHaveFielderThrowBallOnExtraBaseAttempt(
      iFieldingPlayerWithBall, kExtraBaseThrowLead, iBasesGainedBefore);
}

void GameplayManager::StayBaseAction() {
  if (match) MatchFlow::StayBaseAction(*match);
}

void GameplayManager::ShowEndOfInning() {
  const GameData& game = Game();
  const ScoreboardData& board = *game.Scoreboard;
  sv::Debug::Log("GameplayManager: end of the " + Utils::GetInning(board.Inning, board.InningHalf) +
                 ", visiting " + std::to_string(board.VisitingTeamScore) + " home " +
                 std::to_string(board.HomeTeamScore));
  // Visiting figures come before home figures here, while ShowEndOfGame() passes the home side
  // first. The strings would compile either way round, so check the order when editing.
  Screen()->ShowEndOfInning(Utils::GetInning(board.Inning, board.InningHalf),
                            NameOf(*game.VisitingTeam), NameOf(*game.HomeTeam),
                            std::to_string(board.VisitingTeamScore),
                            std::to_string(board.HomeTeamScore),
                            board.InningHalf == EInningHalf::Bottom, gameTime,
                            Action(&GameplayManager::AutoAction), Action(&GameplayManager::PlayAction));
}

void GameplayManager::ShowEndOfGame() {
  // The result is booked before the achievements are updated and the dialog opens, and its return
  // value picks the win or loss title.
  const bool win = MatchFlow::BookEndOfGame();
  const GameData& game = Game();
  // The second argument says whether the home team belongs to the user, found by comparing user
  // names.
  Achievements::UpdateUserAchievementDataAtEndOfGame(
      &game, game.HomeTeam->UserName == GlobeData::UserName);
  const ScoreboardData& board = *game.Scoreboard;
  const TeamData& home = *game.HomeTeam;
  sv::Debug::Log("GameplayManager: game over after " + std::to_string(board.Inning) +
                 " innings, visiting " + std::to_string(board.VisitingTeamScore) + " home " +
                 std::to_string(board.HomeTeamScore) + (win ? ", the user won" : ", the user lost"));
  const TeamData& visiting = *game.VisitingTeam;
  Screen()->ShowEndOfGame(win ? "You Win!" : "You Lost!", NameOf(home),
                          std::to_string(board.HomeTeamScore), std::to_string(home.hitNum),
                          std::to_string(home.errorNum), NameOf(visiting),
                          std::to_string(board.VisitingTeamScore), std::to_string(visiting.hitNum),
                          std::to_string(visiting.errorNum), Action(&GameplayManager::MenuAction));
}

void GameplayManager::ShowPause() {
  // Once the match is finished, a pause request is ignored, so the menu cannot open over the
  // ending.
  if (isFinish) return;
  Screen()->ShowPause(Action(&GameplayManager::SettingAction), Action(&GameplayManager::HomeAction), Action(&GameplayManager::ResumeAction));
}

void GameplayManager::HitAction() { Request(Transition::ThrowBall); }

// The flag is set before the request, so whatever the transition runs already sees it.
// StealAction() keeps the same order, and HitAction() makes the same request with no flag.
void GameplayManager::BuntAction() {
  isBunting = true;
  Request(Transition::ThrowBall);
}

void GameplayManager::StealAction() {
  isStealing = true;
  Request(Transition::ThrowBall);
}

void GameplayManager::ChangeBatterAction() { Request(Transition::ShowChange); }
void GameplayManager::DismissBatterPopup() { Request(Transition::ThrowBall); }
void GameplayManager::PitcherThrowBall() { Request(Transition::ThrowBall); }
void GameplayManager::ChangePictcherAction() { Request(Transition::ShowChange); }

// The swap is made before Restart is requested, so the restarted at-bat finds the new player. The
// other three choices follow the same pattern, and ChangeBack() restarts without any swap.
void GameplayManager::ChangeBatterSelectionChoice1() {
  Sim()->ManualPutInPinchHitter(true);
  Request(Transition::Restart);
}

void GameplayManager::ChangeBatterSelectionChoice2() {
  Sim()->ManualPutInPinchHitter(false);
  Request(Transition::Restart);
}

void GameplayManager::ChangePitcherSelectionChoice1() {
  Sim()->ManualPutInNewPitcher(true);
  Request(Transition::Restart);
}

void GameplayManager::ChangePitcherSelectionChoice2() {
  Sim()->ManualPutInNewPitcher(false);
  Request(Transition::Restart);
}

void GameplayManager::ChangeBack() { Request(Transition::Restart); }
void GameplayManager::PlayAction() { Request(Transition::Restart); }
void GameplayManager::MenuAction() { MatchFlow::MenuAction(); }
void GameplayManager::HomeAction() { MatchFlow::HomeAction(); }

void GameplayManager::TutorialsHit() {
  // Normal time is put back before Hit(), so that the swing does not run at whatever scale was in
  // force.
  sv::Time::SetTimeScale(1);
  if (UIPlaying* ui = Screen()) Hide(ui->dialogGame.tutorialsTapHit);
  Hit();
}

// Replaces one hint with the next and leaves the time scale alone; TutorialsStrikeZone() restores
// it when the second hint is dismissed.
void GameplayManager::TutorialsBall() {
  UIPlaying& ui = *Screen();
  Hide(ui.dialogGame.tutorialsBatBall);
  if (ui.dialogGame.tutorialsStrikeZone) ui.dialogGame.tutorialsStrikeZone->SetActive(true);
}

void GameplayManager::TutorialsStrikeZone() {
  sv::Time::SetTimeScale(1);
  if (UIPlaying* ui = Screen()) Hide(ui->dialogGame.tutorialsStrikeZone);
}

// Closes the tutorial and leaves the scene. The level task is marked and logged only for a player
// at level 1, and it is marked before Save() so that the saved data includes it.
void GameplayManager::TutorialsEnd() {
  sv::Time::SetTimeScale(1);
  AppManager& app = *AppManager::instance;
  MyLevelDataAndDailyTask& level = app.StoreManager->myTeamData->levelDataAndDailyTask;
  if (level.levelNum == 1) {
    level.flagLevelTask[kTutorialLevelTask] = true;
    LogFlurryEvent(Flurry::Level, FlurryType::LevelLevel, kTutorialLevelStep);
  }
  app.StoreManager->Save();
  app.isTutorials = false;
  // The destination must be set before the loading scene is requested.
  GlobeData::nextScene = 0;
  GlobeData::nextMenu = kPlayMenu;
  LoadLoading();
}

}  // namespace baseball

/*
 * Runs the match as a state machine held in `phase_`. `NewBatter` shows a card and waits; its
 * buttons call `StartPitch`, which waits in InAir for a tap or in Aiming for a throw. Both ways
 * lead to `Resolve`, which notes the state before the pitch, lets `sim_` play it and shows the
 * outcome. `Update` counts down the pause after it, and `AfterResult` goes on to another pitch,
 * the next batter, the inning dialog or the end of the game. Helpers such as `PitcherUp` read the
 * active game, so they need `Start` to have set it.
 */
#include "baseball/screen/MatchScreenDemo.h"

#include <algorithm>

#include "baseball/field/FieldingManager.h"
#include "baseball/foundation/common/GlobeData.h"
#include "baseball/foundation/common/Utils.h"
#include "baseball/foundation/root/AppManager.h"
#include "baseball/match/rules/RulesRandom.h"
#include "baseball/screen/PlayerCard.h"
#include "baseball/screen/UIPlaying.h"
#include "platform/core/SceneManager.h"
#include "platform/log/Debug.h"
#include "platform/time/Time.h"

namespace baseball {
namespace {

// The drawn teams' difficulty level.
constexpr int kTeamLevel = 3;

const PlayerData& Known(const PlayerData* player) {
  // A missing player is read as this empty record. It is static, so the reference handed out stays
  // valid after the call.
  static const PlayerData nobody;
  return player ? *player : nobody;
}

GameData& Game() { return *AppManager::instance->ActiveGame; }

const PlayerData& PlayerById(int id) {
  return Known(AppManager::instance->StorageManager->GetPlayerByID(id));
}

const PlayerData& PitcherUp() {
  return Known(AppManager::instance->StorageManager->PitcherDataList.getByID(
      Game().PitchingTeam()->Pitcher));
}

const PlayerData& BatterUp() {
  const TeamData& team = *Game().HittingTeam();
  return PlayerById((*team.BattingOrder)[team.NextBatterSlot]);
}

std::string Name(const TeamData& team) {
  return team.RosterData && team.RosterData->Name ? *team.RosterData->Name : "";
}

// Numbers the half innings in order, so a change of half is one comparison: inning 2 gives 4 for
// the top and 5 for the bottom. `AfterResult` undoes it with `/ 2` and `% 2`.
int HalfIndex() {
  const ScoreboardData& board = *Game().Scoreboard;
  return board.Inning * 2 + (board.InningHalf == EInningHalf::Top ? 0 : 1);
}

void LeaveForLoading() { sv::SceneManager::LoadScene("loading"); }

// The runs of the side at bat now.
int BattingRuns() {
  const ScoreboardData& board = *Game().Scoreboard;
  return board.InningHalf == EInningHalf::Top ? board.VisitingTeamScore : board.HomeTeamScore;
}

// A point of the base path, `bases` bases from home.
sv::Vector3 OnBasePath(float bases) {
  const auto& at = FieldingManager::RunnerBasePositions;
  // The start is held to 0..3 because the next point is read too: 2.5 gives base 2 and half the
  // way on, while 4 gives base 3 and the whole way, which is entry 4, home.
  const int from = std::clamp(static_cast<int>(bases), 0, 3);
  const float part = std::clamp(bases - static_cast<float>(from), 0.0f, 1.0f);
  return at[from] + (at[from + 1] - at[from]) * part;
}

}  // namespace

void MatchScreenDemo::Start() {
  AppManager* app = AppManager::instance.get();
  if (!app || !app->StorageManager || !app->StorageManager->IsLoaded() || !screen) {
    sv::Debug::LogError("MatchScreenDemo: the player tables or the screen are missing");
    SetEnabled(false);
    return;
  }
  const RosterData home = app->StorageManager->GetRosterData(kTeamLevel);
  const RosterData visiting = app->StorageManager->GetRosterData(kTeamLevel);
  app->ActiveGame = GameSimulator::NewGame(*app, home, visiting, EMatchInnings::one);
  GameData& game = *app->ActiveGame;
  // The user is the visiting side, which bats in the top half; `UserBats` and the win test in
  // `AfterResult` rest on that.
  game.VisitingTeam->UserName = GlobeData::UserName;
  game.VisitingTeam->RosterData->Name = GlobeData::UserName;
  if (!game.HomeTeam->RosterData->Name) game.HomeTeam->RosterData->Name = "Home Nine";
  sim_ = std::make_unique<GameSimulator>(*app, EngineRandom::Shared());
  sim_->Begin();
  screen->driver = this;
  screen->figures = this;
  screen->sim = &sim_->sim();
  NewBatter();
}

bool MatchScreenDemo::UserBats() const {
  return Game().Scoreboard->InningHalf == EInningHalf::Top;
}

std::vector<EPitchType> MatchScreenDemo::PitchTypes() const {
  const auto& types = PitcherUp().PitchTypes;
  return types ? *types : std::vector<EPitchType>{EPitchType::Fastball};
}

void MatchScreenDemo::NewBatter() {
  // Substitutions come before the card, which reads the pitcher and the batter from the game as
  // they then stand.
  sim_->Substitute();
  screen->HideSpeedAndBox();
  screen->UpdateScoreBoard();
  phase_ = Phase::Card;
  // A bunt, once chosen, holds for every pitch of this batter's turn, as only a new batter clears
  // it; `Resolve` clears a steal after one pitch.
  bunt_ = false;
  steal_ = false;
  sv::Ref<MatchScreenDemo> self(this);
  auto play = [self] {
    if (self) self->StartPitch();
  };
  TeamData& fielding = *Game().PitchingTeam();
  const ScoreboardData& board = *Game().Scoreboard;
  if (UserBats() && board.PlayerOnFirst > 0 && board.PlayerOnSecond <= 0 && board.Outs < 2) {
    auto steal = [self] {
      if (!self) return;
      self->sim_->SetUserSteal(true);
      self->steal_ = true;
      self->StartPitch();
    };
    auto bunt = [self] {
      if (!self) return;
      self->bunt_ = true;
      self->StartPitch();
    };
    sv::Debug::Log("MatchScreenDemo: a runner on first, the batter's three choices");
    screen->ShowBatterChoices(steal, play, bunt);
  } else if (UserBats()) {
    auto bunt = [self] {
      if (!self) return;
      self->bunt_ = true;
      self->StartPitch();
    };
    screen->ShowBatterInfo(PitcherUp(), BatterUp(), fielding, Game(), true, bunt, false, {}, false, {},
                           play);
  } else {
    screen->ShowPitcherInfo(PitcherUp(), BatterUp(), fielding, false, {}, false, {}, false, {}, play);
  }
}

void MatchScreenDemo::StartPitch() {
  screen->HideSpeedAndBox();
  if (UserBats()) {
    phase_ = Phase::InAir;
    timer_ = kPitchFlight;
    swung_ = false;
    screen->SetInAir(true);
    if (screen->dialogGame.spriteBoxInHit) screen->dialogGame.spriteBoxInHit->SetActive(true);
    screen->ShowText("Tap to swing!", -1);
  } else {
    phase_ = Phase::Aiming;
    screen->ShowChoicePitch();
  }
}

void MatchScreenDemo::StartThrowPitchInThrow(float targetX, float targetY) {
  // The phase test lets one throw through per pitch, since `Resolve` moves on to Result. The type
  // and the ring's offset must be set before this call; if not, the last ones, at first a fastball
  // and 0.5, are used again.
  if (phase_ != Phase::Aiming) return;
  sim_->SetUserPitch({chosen_, targetX, targetY, offset_});
  Resolve();
}

void MatchScreenDemo::SetThrowOffset(float timing) {
  offset_ = timing;
  sv::Debug::Log("MatchScreenDemo: ring tapped at " + std::to_string(timing));
}

void MatchScreenDemo::Hit() {
  // A tap is only noted; the swing goes to the engine when the flight timer runs out, so more taps
  // change nothing.
  if (phase_ == Phase::InAir) swung_ = true;
}

void MatchScreenDemo::Update() {
  gameTime_ += sv::Time::deltaTime();
  if (phase_ == Phase::Result) runTime_ += sv::Time::deltaTime();
  if (phase_ != Phase::InAir && phase_ != Phase::Result) return;
  timer_ -= sv::Time::deltaTime();
  if (timer_ > 0) return;
  if (phase_ == Phase::InAir) {
    screen->SetInAir(false);
    sim_->SetUserSwing(swung_, bunt_);
    Resolve();
  } else {
    AfterResult();
  }
}

void MatchScreenDemo::Resolve() {
  const ScoreboardData& board = *Game().Scoreboard;
  // The count, the half and the runners are copied before `PlayPitch`, because `board` is a
  // reference and shows the new state afterwards.
  const int strikes = board.Strikes;
  const int balls = board.Balls;
  halfBefore_ = HalfIndex();
  NoteRunners();
  batterDone_ = sim_->PlayPitch();
  BookRuns();
  phase_ = Phase::Result;
  screen->ShowBallSpeed();
  const EHitResult result = sim_->sim().CurrentHitResult();
  const bool inPlay = sim_->contact() && result != EHitResult::Foul &&
                      result != EHitResult::FoulBunt;
  const int style = !sim_->contact() ? (result == EHitResult::Strikeout ? 1 : -1)
                    : result == EHitResult::HomeRun ? 0
                    : inPlay                        ? 2
                                                    : -1;
  const std::string text = ResultText(batterDone_, strikes, balls);
  sv::Debug::Log("MatchScreenDemo: " + PitchName(sim_->pitch()) + " -> " + text);
  screen->ShowText(text, style);
  if (inPlay || (steal_ && !sim_->contact())) ShowBaseRun();
  steal_ = false;
  screen->UpdateScoreBoard();
  timer_ = kResultPause;
  runTime_ = 0;
}

std::string MatchScreenDemo::ResultText(bool batterDone, int strikesBefore,
                                        int ballsBefore) const {
  if (batterDone || sim_->contact() || steal_) {
    return sim_->sim().DetermineHitResultStringToShow();
  }
  const ScoreboardData& board = *Game().Scoreboard;
  // With no contact the message comes from the count: strikes going from 1 to 2 give "Strike 2!",
  // balls from 2 to 3 give "Ball 3!".
  if (board.Strikes > strikesBefore) return board.Strikes == 2 ? "Strike 2!" : "Strike!";
  if (board.Balls > ballsBefore) return board.Balls == 1 ? "Ball!" : "Ball " + std::to_string(board.Balls) + "!";
  return "Foul";
}

void MatchScreenDemo::NoteRunners() {
  const ScoreboardData& board = *Game().Scoreboard;
  const int ids[4] = {(*Game().HittingTeam()->BattingOrder)[Game().HittingTeam()->NextBatterSlot],
                      board.PlayerOnFirst, board.PlayerOnSecond, board.PlayerOnThird};
  // The index is the base: 0 is the batter, 1 to 3 the runners. An empty base gets id 0, which the
  // other methods skip.
  for (int k = 0; k < 4; ++k) runs_[k] = {ids[k] > 0 ? ids[k] : 0, static_cast<float>(k), static_cast<float>(k)};
  runsBefore_ = BattingRuns();
}

void MatchScreenDemo::BookRuns() {
  const ScoreboardData& board = *Game().Scoreboard;
  const bool sameHalf = HalfIndex() == halfBefore_;
  // The runs the play scored, counted on the side that batted (the half may have ended).
  int scored = sameHalf ? BattingRuns() - runsBefore_ : 0;
  const int after[3] = {board.PlayerOnFirst, board.PlayerOnSecond, board.PlayerOnThird};
  // The lead runners score first; the batter runs only when his turn ended.
  for (int k = 3; k >= 0; --k) {
    // With runners on first and third, a single that scores one sends the man from third to 4 and
    // uses up the run; the man from first, now booked on second, gets 2 and the batter 1.
    Run& run = runs_[k];
    if (run.id == 0 || (k == 0 && !batterDone_)) continue;
    const int* base = sameHalf ? std::find(after, after + 3, run.id) : after + 3;
    if (base != after + 3) {
      run.to = static_cast<float>(base - after + 1);
    } else if (scored > 0) {
      --scored;
      run.to = 4;
    } else {
      run.to = run.from + 0.5f;  // out on the way
    }
  }
}

std::optional<sv::Vector3> MatchScreenDemo::FigurePosition(Marker marker) const {
  // The marker's value is used as the index, so its order must match `runs_`: batter, then first
  // to third.
  const Run& run = runs_[static_cast<size_t>(marker)];
  if (run.id == 0) return std::nullopt;
  // Going from 1 to 3, a marker is at 2 after 0.75 s; the cap then holds it at its end for the
  // last 0.3 s of the pause.
  const float part = std::min(1.0f, runTime_ / kRunSeconds);
  return OnBasePath(run.from + (run.to - run.from) * part);
}

void MatchScreenDemo::ShowBaseRun() {
  int speeds[4] = {0, 0, 0, 0};
  for (int k = 0; k < 4; ++k) {
    if (runs_[k].id > 0) speeds[k] = PlayerById(runs_[k].id).SpeedRating;
  }
  screen->ShowBaseRun(runs_[1].id > 0, runs_[2].id > 0, runs_[3].id > 0, speeds[1], speeds[2],
                      speeds[3], speeds[0]);
}

void MatchScreenDemo::AfterResult() {
  screen->HideBaseRun();
  // Leaving Result first stops `Update` from counting, so this runs once per pitch.
  phase_ = Phase::Dialog;
  GameData& game = Game();
  const ScoreboardData& board = *game.Scoreboard;
  const TeamData& home = *game.HomeTeam;
  const TeamData& visit = *game.VisitingTeam;
  // The end of the game is tested before the change of half, so a play that brings both shows only
  // the game-end dialog.
  if (sim_->over()) {
    const bool won = board.VisitingTeamScore > board.HomeTeamScore;
    sv::Debug::Log("MatchScreenDemo: game over " + std::to_string(board.VisitingTeamScore) + "-" +
                   std::to_string(board.HomeTeamScore) + " after " +
                   std::to_string(board.Inning) + " innings");
    screen->ShowEndOfGame(won ? "You Win!" : "You Lost!", Name(home),
                          std::to_string(board.HomeTeamScore), std::to_string(home.hitNum),
                          std::to_string(home.errorNum), Name(visit),
                          std::to_string(board.VisitingTeamScore), std::to_string(visit.hitNum),
                          std::to_string(visit.errorNum), LeaveForLoading);
    return;
  }
  if (HalfIndex() != halfBefore_) {
    const int ended = halfBefore_;
    sv::Ref<MatchScreenDemo> self(this);
    // The dialog names the half that ended, not the board's new one: 3 gives inning 1, bottom.
    screen->ShowEndOfInning(
        Utils::GetInning(ended / 2, ended % 2 == 0 ? EInningHalf::Top : EInningHalf::Bottom),
        Name(visit), Name(home), std::to_string(board.VisitingTeamScore),
        std::to_string(board.HomeTeamScore), ended % 2 == 1, gameTime_, [] {}, [self] {
          if (self) self->NewBatter();
        });
    return;
  }
  if (batterDone_) NewBatter();
  else StartPitch();
}

void MatchScreenDemo::ShowPause() { screen->ShowPause({}, LeaveForLoading, {}); }

// The speed comes from the table by pitch type, not from the thrown pitch itself.
PitchShown MatchScreenDemo::LastPitch() const {
  const EPitchType type = sim_->pitch();
  return {PitchName(type), PitchSpeed(type), sim_->targetX(), sim_->targetY()};
}

}  // namespace baseball

namespace baseball {

// Null comes back only when no game is active; an unknown id gives the empty record from `Known`.
const PlayerData* MatchScreenDemo::CurrentBatter() const {
  if (!AppManager::instance || !AppManager::instance->ActiveGame) return nullptr;
  // While a pitch's result shows, the batter of that pitch (the order has moved on).
  return phase_ == Phase::Result ? &PlayerById(runs_[0].id) : &BatterUp();
}

void MatchScreenDemo::ShowHomeRunPanel() { screen->ShowHomeRunPlayer(); }

void MatchScreenDemo::ShowTutorialEnd() { screen->ShowEndOfTutorials(); }

void MatchScreenDemo::TutorialsEnd() {
  // The time scale is global, so it is put back to 1 before leaving.
  sv::Time::SetTimeScale(1);
  LeaveForLoading();
}

const sv::MethodTable& MatchScreenDemo::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<MatchScreenDemo>()
          .Add("ShowHomeRunPanel", &MatchScreenDemo::ShowHomeRunPanel)
          .Add("ShowTutorialEnd", &MatchScreenDemo::ShowTutorialEnd);
  return table;
}

}  // namespace baseball

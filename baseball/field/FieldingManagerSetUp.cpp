// The director's set-up before every pitch and its launches of the pitch and the batted ball.
#include <string>

#include "baseball/field/AnimationName.h"
#include "baseball/field/Ball.h"
#include "baseball/field/Batter.h"
#include "baseball/field/CameraManagerBaseBall.h"
#include "baseball/field/FieldingManager.h"
#include "baseball/field/Pitcher.h"
#include "baseball/field/PlayerOutfit.h"
#include "baseball/field/PlayerOutfitManager.h"
#include "baseball/field/Runner.h"
#include "baseball/field/TrajectoryManager.h"
#include "baseball/foundation/root/AppManager.h"
#include "baseball/match/MatchScreen.h"
#include "baseball/match/rules/BaseballSim.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationState.h"
#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"

namespace baseball {

namespace {

using sv::Vector3;
using Facing = Player::FacingState;

}  // namespace

// The reference set on this object wins over the shared instance. Both can be empty, so the result
// may be null and callers test it first.
AppManager* FieldingManager::App() const { return app ? app.get() : AppManager::instance.get(); }

BaseballSim* FieldingManager::Sim() const { return sim ? sim.get() : BaseballSim::instance.get(); }

// An index outside the list and an empty slot both give null. Callers can therefore pass a
// position straight in, even -1 for "no such man", and need one null test.
Player* FieldingManager::Fielder(int position) const {
  if (position < 0 || position >= static_cast<int>(defendingPlayers.size())) return nullptr;
  return defendingPlayers[position].get();
}

// A game without a scoreboard counts as no game, which lets Outs read Scoreboard with a single
// test.
const GameData* FieldingManager::Game() const {
  const AppManager* root = App();
  const GameData* game = root ? root->ActiveGame.get() : nullptr;
  return game && game->Scoreboard ? game : nullptr;
}

int FieldingManager::Outs() const {
  const GameData* game = Game();
  return game ? game->Scoreboard->Outs : 0;
}

bool FieldingManager::OnBase(int base) const {
  const GameData* game = Game();
  return game && game->ManOnBase(base);
}

// Without a rules engine the result is None, for which StartFieldersAfterGrounderFielded gives no
// orders.
EHitResult FieldingManager::HitResult() const {
  const BaseballSim* rules = Sim();
  return rules ? rules->hitResult : EHitResult::None;
}

// Copies the scene's figures from the outfit manager. If there is no manager, the figures already
// held stay as they are. Activation here comes before PlaceRunners, which then sets each runner's
// active state from the bases.
void FieldingManager::TakeFigures() {
  PlayerOutfitManager* outfits = PlayerOutfitManager::instance.get();
  if (!outfits) return;
  Batter = outfits->Batter;
  Pitcher = outfits->Pitcher;
  defendingPlayers = outfits->DefendingPlayers;
  FirstBaseRunner = outfits->FirstBaseRunner;
  SecondBaseRunner = outfits->SecondBaseRunner;
  ThirdBaseRunner = outfits->ThirdBaseRunner;
  outfits->SetPlayersActive(true);
}

void FieldingManager::Init(EGameStyle gameStyle) {
  // A set Batter stands for the whole set of figures: once he is there, later calls keep the
  // figures and go straight to Reset.
  if (!Batter) TakeFigures();
  Reset(gameStyle);
}

// Brings the field back to its state before a pitch. The order matters: fielders let go of the
// ball before the pitcher is given it, and the player data is loaded before the figures are posed.
void FieldingManager::Reset(EGameStyle gameStyle) {
  for (const auto& fielder : defendingPlayers) {
    if (fielder) fielder->ReleaseBall();
  }
  // Must precede InitPlayerPositions, because PoseFielder picks the glove and the idle clip from
  // Pitcher->Handedness(), which has to belong to the pitcher now in the game.
  LoadPlayers();
  InitPlayerPositions(gameStyle);
  // The batter stands side on to the plate in his box, which on this rig is facing it.
  if (Batter) Batter->SetFacing(Facing::FaceHomePlate, 0);
  if (Pitcher) Pitcher->SetFacing(Facing::FaceHomePlate, 0);
  if (Ball) {
    Ball->SetTrailRender(false);
    if (Pitcher) Pitcher->ForceBallToPlayer(*Ball);
  }
  // These two flags are static, so they outlast a play. The LetRunnersKnow methods raise them, and
  // without this line the next play would start with the last one's news.
  Runner::bBallCaught = Runner::bBallDroppedIn = false;
  currentManOnBase.fill(false);
  if (CameraManagerBaseBall* camera = CameraManagerBaseBall::instance.get()) camera->Reset();
  if (BaseballSim* rules = Sim()) rules->Reset();
  // A screen of another type, or none, fails the cast and is left alone.
  if (auto* ui = dynamic_cast<MatchScreen*>(screen.get())) ui->Reset();
}

// The fielding team's pitcher and the batting team's batter of the game record. A row the
// tables lack leaves the figure without data (the pitch choice then throws a plain strike, the
// batter bats right-handed); without a game record the figures keep what they had.
void FieldingManager::LoadPlayers() {
  const AppManager* root = App();
  const GameData* game = root ? root->ActiveGame.get() : nullptr;
  // A non-null game implies a non-null root, so StorageManager can be reached here without testing
  // root again.
  const bool record = game && game->Scoreboard && root->StorageManager;
  const PlayerData* pitcher = nullptr;
  const PlayerData* batter = nullptr;
  if (record) {
    const TeamData& fielding = *game->PitchingTeam();
    const TeamData& batting = *game->HittingTeam();
    pitcher = root->StorageManager->PitcherDataList.getByID(fielding.Pitcher);
    const std::vector<int> order = batting.BattingOrder.value_or(std::vector<int>());
    const int slot = batting.NextBatterSlot;
    // A missing batting order becomes an empty list, and a slot outside the list gives -1. With
    // nine entries, slot 8 reads the last one and slot 9 gives -1 instead of reading past the end.
    const int batterId = slot >= 0 && slot < static_cast<int>(order.size()) ? order[slot] : -1;
    batter = root->StorageManager->BatterDataList.getByID(batterId);
    if (!pitcher) sv::Debug::LogWarning("FieldingManager: no row for pitcher " + std::to_string(fielding.Pitcher));
    if (!batter) sv::Debug::LogWarning("FieldingManager: no row for batter " + std::to_string(batterId));
  }
  // Clearing the data when the row is missing keeps the previous pitcher's figures from being used
  // for the new one. This step also comes before the batter's handedness is set, since that call
  // reads the pitcher's.
  if (Pitcher && record) {
    if (pitcher) Pitcher->Init(*pitcher);
    else Pitcher->data = nullptr;
  }
  if (!Batter) return;
  if (record) {
    if (batter) Batter->Init(*batter);
    else Batter->data = nullptr;
  }
  const PlayerData* row = Batter->Data();
  // Runs with or without a game record. The batter's own hand comes from his row, and the
  // pitcher's hand goes along as the second argument, right when there is no pitcher.
  Batter->SetHandedness(row ? row->Handedness : EHandedness::Right,
                        Pitcher ? Pitcher->Handedness() : EHandedness::Right);
}

void FieldingManager::InitPlayerPositions(EGameStyle gameStyle) {
  if (PlayerOutfitManager* outfits = PlayerOutfitManager::instance.get()) outfits->SetPlayerColor();
  if (Pitcher) Pitcher->InitPosition(PitchingRubberPos);
  if (Batter) Batter->InitPosition(0);
  // Bounded by both the list and kPositionCount, so a short list poses fewer men and a long one
  // does not index past the known positions.
  for (int i = 0; i < static_cast<int>(defendingPlayers.size()) && i < kPositionCount; ++i) {
    PoseFielder(i, gameStyle);
  }
  PlaceRunners();
}

// Places one fielder, turns him to the plate and starts his idle clip. An empty slot skips the
// posing, yet its spot is still reported to the rules engine. The caller must keep i within both
// defendingPlayers and the position table.
void FieldingManager::PoseFielder(int i, EGameStyle gameStyle) {
  Player* fielder = defendingPlayers[i].get();
  const Vector3& spot = TeamDefensePositions[0][i];
  if (fielder) {
    fielder->InitPosition(spot);
    const auto position = static_cast<DefensePosition>(i);
    // The second InitPosition replaces the first for the catcher in this game style.
    if (position == DefensePosition::Catcher && gameStyle == EGameStyle::ThrowBall) {
      fielder->InitPosition(CatcherPosition);
    }
    fielder->SetFacing(Facing::FaceHomePlate, 0);
    PlayerOutfit* outfit = fielder->gameObject()->GetComponent<PlayerOutfit>();
    if (position == DefensePosition::Pitcher) {
      if (auto* clips = fielder->gameObject()->GetComponentInChildren<sv::Animation>(true)) clips->Stop();
      // The glove goes on the hand that does not throw: a right-hander gets the left glove and
      // idleThrow, a left-hander the right glove and idleThrowLeft. With no Pitcher, right is
      // assumed.
      const bool right = !Pitcher || Pitcher->Handedness() == EHandedness::Right;
      if (outfit && right) outfit->SetLeftGlove();
      if (outfit && !right) outfit->SetRightGlove();
      fielder->LoopAnimation(right ? AnimationName::idleThrow : AnimationName::idleThrowLeft);
    } else if (position == DefensePosition::Catcher) {
      fielder->LoopAnimation(AnimationName::idleCatcher);
    } else {
      fielder->PlayAnimation(AnimationName::idlePlayer);
    }
  }
  // The rules engine always reckons from the straightaway spots, the catcher's too.
  if (BaseballSim* rules = Sim()) rules->InitAngleAndDistanceFromHomeToFielder(i, spot);
}

// Shows a runner on each occupied base and hides the others. With no game record OnBase is false
// throughout, so the runners that exist are hidden.
void FieldingManager::PlaceRunners() {
  Runner* runners[] = {FirstBaseRunner.get(), SecondBaseRunner.get(), ThirdBaseRunner.get()};
  for (int base = 1; base <= 3; ++base) {
    // Bases count from 1 and the array from 0, so the runner for second base is runners[1].
    Runner* runner = runners[base - 1];
    if (!runner) continue;
    const bool onBase = OnBase(base);
    runner->gameObject()->SetActive(onBase);
    if (!onBase) continue;
    runner->InitPosition(base);
    runner->PlayAnimation(AnimationName::idlePlayer);
    runner->SetFacing(Facing::FaceHomePlate, 0);
  }
}

void FieldingManager::LaunchBall(const std::vector<Vector3>& trajectory, float flightDuration) {
  sv::Debug::LogDebug("1- flightDuration " + std::to_string(flightDuration));
  if (Ball) Ball->Launch(trajectory, flightDuration, 0);
}

// Builds the batted ball's path in two steps, the gravity arc and then the sideways curve applied
// to the same points. The flight time is taken from start, target and speed, so the curve does not
// change it.
void FieldingManager::LaunchBallAfterHit(const Vector3& ballStartPos, const Vector3& target,
                                         float speed, float curveMultiplier,
                                         Vector3& v3RotationAxis) {
  const float flightTime = TrajectoryManager::CalculateTotalTime(ballStartPos, target, speed);
  TrajectoryManager::Path points;
  TrajectoryManager::CalculateGravityTrajectory(points, ballStartPos, target, speed);
  TrajectoryManager::ApplyTrajectoryOffsetCurved(points, AfterHitCurve, curveMultiplier);
  if (Ball) Ball->Launch(points, flightTime, 0);
  // Written even when there is no Ball. It is the first step of the curved path, not scaled to
  // unit length: points (0, 1, 0) and (0, 1.2, 0.5) give (0, 0.2, 0.5). A path of fewer than two
  // points gives a default vector.
  v3RotationAxis = points.size() > 1 ? points[1] - points[0] : Vector3();
}

// The flag stays up until the next Reset.
void FieldingManager::LetRunnersKnowThatHitBallLanded() { Runner::bBallDroppedIn = true; }

void FieldingManager::LetRunnersKnowThatHitBallWasCaughtOnTheFly() { Runner::bBallCaught = true; }

// Halts the second baseman and the shortstop and tells the rules engine where they now stand.
// Reset later puts the standard spots back through PoseFielder.
void FieldingManager::StopMiddleInfieldersFromCoveringStealAndResetTheirInitialLocationData() {
  for (DefensePosition middle : {DefensePosition::SecondBase, DefensePosition::Shortstop}) {
    const auto i = static_cast<size_t>(middle);
    Player* fielder = i < defendingPlayers.size() ? defendingPlayers[i].get() : nullptr;
    if (!fielder) continue;
    fielder->StopWhatYoureDoing();
    if (BaseballSim* rules = Sim()) {
      // Read after the stop, so the engine reckons from the place where the man was halted and not
      // from his starting spot.
      rules->InitAngleAndDistanceFromHomeToFielder(static_cast<int>(i), fielder->GetCurrentLocation());
    }
  }
}

void FieldingManager::StopAllFieldersImmediately() {
  for (const auto& fielder : defendingPlayers) {
    if (fielder) fielder->StopWhatYoureDoing();
  }
}

}  // namespace baseball

/*
 * Runs two scripted plays in an endless coroutine while Update keeps the batter's left hand on the
 * bat. Each play starts from SetUpPitch, launches the ball along a computed path and gives the
 * figures their orders at set delays. Where a play's length depends on the figures, the coroutine
 * waits on the runner's state or on a PlayBoard flag instead of the clock. The fielders, runner,
 * batter and ball must be filled in before Start; the camera and the bat handle may be absent.
 */
#include "baseball/field/BallparkPlays.h"

#include "baseball/field/AnimationName.h"
#include "baseball/field/Ball.h"
#include "baseball/field/Batter.h"
#include "baseball/field/PlayBoard.h"
#include "baseball/field/Player.h"
#include "baseball/field/Runner.h"
#include "baseball/field/TrajectoryManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/figure/Figure.h"

namespace baseball {

namespace {

using sv::Vector3;
using P = FieldingManager::DefensePosition;

constexpr float kPitchSpeed = 34.0f;
const Vector3 kMitt = FieldingManager::CatcherPosition + Vector3(0.3f, 0.75f, 0.3f);
const Vector3 kFlyBallLanding(52, 0, 60);
// Seconds in the air. The landing spot is about 79.4 from home plate, so the ball covers the
// ground at about 18.9 a second.
constexpr float kFlyBallHang = 4.2f;

}  // namespace

void BallparkPlays::Start() { StartCoroutine(Plays()); }

Player& BallparkPlays::Fielder(P position) const { return *fielders[static_cast<int>(position)]; }

void BallparkPlays::Look(const View& view) {
  if (!camera) return;
  camera->SetPosition(view.eye);
  camera->LookAt(view.target);
}

// Everybody back in place for a pitch, the ball in the pitcher's hand.
void BallparkPlays::SetUpPitch() {
  // These values are shared by the whole field and outlive a play, so they are reset before anyone
  // is given a new order. The fly-ball play later waits for bBallFieldedOrCaught and needs it to
  // be false by then.
  PlayBoard::ResetPlay();
  Runner::bBallCaught = Runner::bBallDroppedIn = false;
  FieldingManager::currentManOnBase = {};
  const auto& spots = FieldingManager::TeamDefensePositions[0];
  for (int i = 0; i < FieldingManager::kPositionCount; ++i) {
    Player& fielder = *fielders[i];
    // Each fielder is stopped before he is moved, as an order from the last play may still be
    // running.
    fielder.StopWhatYoureDoing();
    fielder.InitPosition(i == static_cast<int>(P::Catcher) ? FieldingManager::CatcherPosition : spots[i]);
    fielder.SetFacing(Player::FacingState::FaceHomePlate, 0);
    fielder.PlayAnimation(AnimationName::idlePlayer);
  }
  Player& catcher = Fielder(P::Catcher);
  // This replaces the facing set in the loop: the catcher looks out at the mound, not at the
  // plate.
  catcher.SetFacing(FieldingManager::PitchingRubberPos, 0);
  catcher.PlayAnimation(AnimationName::idleCatcher);
  Player& pitcher = Fielder(P::Pitcher);
  pitcher.PlayAnimation(AnimationName::idleThrow);
  ball->InitPosition(pitcher.GetCurrentLocation());
  // Pitch starts from the pitcher's carrying point and releases the ball from him, so he has to
  // hold it first.
  pitcher.ForceBallToPlayer(*ball);
  runner->InitPosition(1);
  runner->SetFacing(Player::FacingState::FacePitchingRubber, 0);
  runner->PlayAnimation(AnimationName::idlePlayer);
  batter->SetHandedness(EHandedness::Right);
  batter->InitPosition(0);
  batter->SetFacing(Player::FacingState::FaceHomePlate, 0);
}

// The pitcher lets the ball go toward the catcher's mitt; it gets there after `seconds`.
void BallparkPlays::Pitch(float seconds) {
  Player& pitcher = Fielder(P::Pitcher);
  // The start point is read before the release and the throwing clip, while the ball is still in
  // the hand.
  const Vector3 from = pitcher.BallCarryingPoint->position();
  pitcher.ReleaseBall();
  pitcher.PlayAnimation(AnimationName::throwBall);
  TrajectoryManager::Path path;
  // Speed is ground distance over time, so halving the seconds doubles it. Launch gets the flight
  // time that the path calculation returns. The seconds must not be zero.
  const float speed = Player::OnGround(kMitt - from).magnitude() / seconds;
  const float flight = TrajectoryManager::CalculateTrajectory(path, from, kMitt, EPitchType::Fastball, 0, speed);
  ball->Launch(path, flight);
}

sv::Routine BallparkPlays::Plays() {
  for (;;) {
    // A steal of second: the runner slides in as the shortstop takes the catcher's throw.
    SetUpPitch();
    Look(kStealView);
    co_await sv::WaitForSeconds(1);
    runner->QueueRunToBase(2, true, true, false);
    runner->QueueFaceHomePlate();
    Pitch(0.5f);
    // The catch is ordered 0.05 s before the pitch is due at the mitt.
    co_await sv::WaitForSeconds(0.45f);
    Fielder(P::Catcher).CatcherCatchBall(2, 2, *ball);
    co_await sv::WaitForSeconds(0.3f);
    Fielder(P::Shortstop).CoverBaseAndPrepareToCatchThrow(2, *ball);
    Fielder(P::SecondBase).CoverBaseVerySlowly(1);
    Fielder(P::Catcher).ThrowBallToBaseAfterDelay(2, 20, 0.67f, false);
    // The facing order was queued behind the run, so reaching that state means the run is over.
    // The loop stays here until it does.
    co_await sv::WaitUntil([this] { return runner->currentState.state == Runner::RunnerState::FaceHomePlate; });
    co_await sv::WaitForSeconds(2.5f);

    // A fly out to centre field: the batter runs it out and walks off, the runner tags up.
    SetUpPitch();
    Look(kBattingView);
    co_await sv::WaitForSeconds(1);
    Pitch(0.5f);
    co_await sv::WaitForSeconds(0.3f);
    batter->StartSwing();
    // The swing starts 0.3 s into the pitch and the hit follows at 0.45 s, just before the ball
    // would reach the mitt. The new launch then takes the place of the pitch's path.
    co_await sv::WaitForSeconds(0.15f);
    TrajectoryManager::Path path;
    const Vector3 contact(0, 1, 0);
    TrajectoryManager::CalculateGravityTrajectory(path, contact, kFlyBallLanding,
                                                  Player::OnGround(kFlyBallLanding).magnitude() / kFlyBallHang);
    ball->Launch(path, kFlyBallHang);
    batter->AddQueueBatterFlyOut();
    runner->AddQueueRunnerGetReadyToTagUpFromBase(1);
    Fielder(P::CenterField).CatchBall(*ball);
    Fielder(P::RightField).SetUpRelayMan(*ball, false);
    co_await sv::WaitForSeconds(0.6f);
    Look(kFlyView);
    // The catch itself ends this wait; only then is the runners' flag raised, so it cannot come
    // before the ball is taken.
    co_await sv::WaitUntil([] { return PlayBoard::bBallFieldedOrCaught; });
    Runner::bBallCaught = true;
    co_await sv::WaitForSeconds(3);
  }
}

// The batter's left hand stays on the handle while the bat is in his hands.
void BallparkPlays::Update() {
  if (!batter || !batHandle || !batter->batModel) return;
  // A bat with no parent has left his hands. The goal's weight then drops to 0, so the left arm
  // does not follow the bat away.
  const bool held = batter->batModel->transform()->parent() != nullptr;
  if (auto* figure = batter->gameObject()->GetComponent<sv::Figure>()) {
    figure->SetGoal(sv::AvatarIKGoal::LeftHand, batHandle->position(), held ? 1.0f : 0.0f);
  }
}

}  // namespace baseball

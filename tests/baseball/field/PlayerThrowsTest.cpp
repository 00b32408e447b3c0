/*
 * Plays throws, base cover, relays, long-hit pursuit and errors with one or two fielders and a
 * real ball. An order to a figure sets his state, app steps carry him and the ball along, and the
 * outcome is read from three places: the figure's state, the ball's owner and path, and the static
 * PlayBoard flags that report a fielded ball, an error or a touched base. PlayBoard and the ball
 * outlive a single figure, so a loop that waits on a flag resets the board first and lets go of a
 * caught ball before its holder is destroyed.
 */
#include <cmath>

#include "baseball/field/AnimationName.h"
#include "platform/math/Random.h"
#include "platform/time/Time.h"
#include "tests/baseball/field/FigureFixture.h"

namespace baseball::test {
namespace {

using sv::Vector3;
using State = Player::PlayerState;
using FM = FieldingManager;

class PlayerThrows : public FigureFixture {
 protected:
  // Seconds until the ball leaves the figure's hand.
  float UntilReleased(Player& p) {
    const float start = sv::Time::time();
    // A ball that stays in the hand fails the test here after three seconds, but the elapsed time
    // is still returned.
    EXPECT_TRUE(app.StepUntil([&] { return !p.HasBall(); }, 3));
    return sv::Time::time() - start;
  }
};

const Vector3 kShortstop(19.44f, 0, 33.61f);
const Vector3 kFirstBase(28.33f, 0, 1.94f);
const Vector3 kCentreField(55.56f, 0, 55.56f);

TEST_F(PlayerThrows, AShortThrowLeavesBeforeItsDelayALongOneIsATossAfterItsOwn) {
  // A short throw leaves 0.2 s before its delay ends: 0.6 gives 0.4, while 0.1 would be negative
  // and so leaves in the first frame. At 15 units the toss clip takes over, and the ball leaves
  // after 0.42 s whichever delay was asked for.
  const struct { float distance, delay, leaves; std::string_view clip; } throws[] = {
      {14, 0.6f, 0.4f, AnimationName::fieldingThrow},
      {14, 0.1f, 1 / 60.0f, AnimationName::fieldingThrow},  // in the first frame
      {15, 0.6f, 0.42f, AnimationName::tossThrow},
      {15, 0.05f, 0.42f, AnimationName::tossThrow},
  };
  for (const auto& t : throws) {
    Player& p = Make(FM::BasePositions[1] + Vector3(0, 0, t.distance), 3);
    p.ForceBallToPlayer(*ball);
    app.StepSeconds(0.2f);
    p.ThrowBallToBaseAfterDelay(1, 20, t.delay, false);
    EXPECT_EQ(p.State(), State::AboutToThrowBallToBase);
    EXPECT_TRUE(Playing(p, t.clip));
    EXPECT_NEAR(UntilReleased(p), t.leaves, 0.035f) << t.distance << " " << t.delay;
    EXPECT_EQ(p.State(), State::Idle);
    EXPECT_EQ(ball->state, Ball::State::FlyingTrajectory);
    // Aimed a unit up at the fielder's spot on the base.
    const auto& path = ball->Trajectory();
    // The last point of the path is where the throw is aimed, so this checks the target without
    // waiting for the flight.
    EXPECT_EQ(path[TrajectoryManager::TrajectoryPointsCount - 1],
              Vector3(FM::FielderBasePositions[1].x, 1, FM::FielderBasePositions[1].z));
    sv::Object::Destroy(p.gameObject());
    app.Step();
  }
}

TEST_F(PlayerThrows, AThrowToACoveredBaseIsCaughtThereAndReported) {
  const struct { Vector3 from; int base; float speed; } throws[] = {
      {kShortstop, 1, 25}, {{30, 0, 8}, 2, 20}, {kCentreField, 4, 30}, {{4, 0, 16}, 3, 18}};
  for (const auto& t : throws) {
    PlayBoard::ResetPlay();
    Player& thrower = Make(t.from, 5);
    // The cover man starts about 1.4 units off the base, so he has to run onto it before the ball
    // arrives.
    Player& cover = Make(FM::FielderBasePositions[t.base] + Vector3(1, 0, -1), 2);
    thrower.ForceBallToPlayer(*ball);
    app.Step();
    // He is told to expect the ball before it is thrown; the two orders go to separate figures,
    // and only the ball links them.
    cover.CoverBaseAndPrepareToCatchThrow(t.base, *ball);
    thrower.ThrowBallToBaseAfterDelay(t.base, t.speed, 0.3f, false);
    const float thrown = sv::Time::time() + UntilReleased(thrower);
    ASSERT_TRUE(app.StepUntil([] { return PlayBoard::bFielderTouchingBaseWithBall; }, 8)) << t.base;
    const float flight = sv::Time::time() - thrown;
    const float distance = (FM::FielderBasePositions[t.base] - t.from).magnitude();
    // From centre field to home is about 78.6 units, which at 30 takes about 2.6 s.
    EXPECT_NEAR(flight, distance / t.speed, 0.35f) << t.base;
    EXPECT_EQ(PlayBoard::iBaseTouchedByFielder, t.base == 0 ? 4 : t.base);
    EXPECT_EQ(PlayBoard::iFieldingPlayerWithBall, 2);
    // A throw taken at a base counts as a touch only. This flag is for a batted or loose ball, so
    // a thrown ball must not set it.
    EXPECT_FALSE(PlayBoard::bBallFieldedOrCaught);
    EXPECT_EQ(ball->Owner(), &cover);
    EXPECT_LT((cover.GetCurrentLocation() - FM::FielderBasePositions[t.base]).magnitude(), 0.01f);
    EXPECT_EQ(cover.State(), State::Idle);
    // He has to let go of the ball first, because the next round hands the same ball to a new
    // thrower.
    cover.StopWhatYoureDoing();
    sv::Object::Destroy(thrower.gameObject());
    sv::Object::Destroy(cover.gameObject());
    app.Step();
  }
}

TEST_F(PlayerThrows, CoveringABaseEndsFacingTheBall) {
  Player& p = Make({33.61f, 0, 19.44f});
  ball->InitPosition({10, 1, 40});
  p.CoverBase(2, false);
  ASSERT_TRUE(app.StepUntil([&] { return p.currentRunningTaskFinished; }, 5));
  // The run is over before the turn is; the half second lets him finish turning to the ball.
  app.StepSeconds(0.5f);
  EXPECT_EQ(p.GetCurrentLocation(), FM::FielderBasePositions[2]);
  EXPECT_EQ(p.Facing(), Player::FacingState::FaceBall);
  EXPECT_NEAR(Vector3::Angle(p.currentFacing, Player::OnGround(ball->CurrentPosition() - p.GetCurrentLocation())), 0, 1);
  EXPECT_TRUE(Playing(p, AnimationName::idlePlayer));
  // Without a throw to catch he keeps the CoverBase state, whereas a cover man who has caught one
  // ends Idle.
  EXPECT_EQ(p.State(), State::CoverBase);
}

TEST_F(PlayerThrows, TheRelayManGoesOutSlowlyAndWaitsFacingTheBall) {
  Player& ss = Make(kShortstop, 5);
  Fly({0, 1, 0}, {40, 0, 75}, 3.5f);
  app.StepSeconds(0.5f);
  ss.SetUpRelayMan(*ball, true);
  EXPECT_EQ(ss.State(), State::GoToRelayLocation);
  EXPECT_FALSE(ss.finishedRunning);
  app.StepSeconds(1);
  // After 1 s at a rate of 1 he moves at about 1, far below his full speed of 4.
  EXPECT_LT(ss.currentSpeed, 1.1f);  // accelerating at 1 toward 4
  ASSERT_TRUE(app.StepUntil([&] { return ss.State() == State::Idle; }, 20));
  EXPECT_GT((ss.GetCurrentLocation() - kShortstop).magnitude(), 3);
  EXPECT_EQ(ss.Facing(), Player::FacingState::FaceBall);
}

TEST_F(PlayerThrows, TheOutfieldersRunALongHitDownAndRetrieveItOffTheWall) {
  // Set before the launch, so that the ball has a hit result to ask for when it meets the wall.
  ball->currentHitResult = [] { return EHitResult::Double; };  // comes back off the wall
  Player& cf = Make(kCentreField, 7);
  Player& rf = Make({70.83f, 0, 25}, 8);
  TrajectoryManager::Path path;
  const Vector3 start(0, 1, 0), end = FM::HitDirection(40) * 108;
  TrajectoryManager::CalculateGravityTrajectory(path, start, end, 45);
  // The flight time is computed from the same start, end and angle as the path, which keeps the
  // ball's speed true to its curve.
  ball->Launch(path, TrajectoryManager::CalculateTotalTime(start, end, 45));
  cf.PursueExtraBaseHit(*ball);
  rf.SecondaryPursueExtraBaseHit(*ball);
  const Vector3 wall = FM::GetWallPosFromPlayerPosition({0, 0, 0}, Player::OnGround(ball->CurrentLandingPoint(0)));
  // The wall point is taken from home plate along the ball's line, and the main pursuer plans to
  // wait 2.5 units in front of it.
  EXPECT_NEAR((cf.goalPos - Player::OnGround(wall)).magnitude(), 2.5f, 0.1f);
  ASSERT_TRUE(app.StepUntil([&] { return ball->Status() == BallStatus::WallFair; }, 8));
  // The fielders get one frame to notice the ball's new status. Then the main pursuer goes after
  // the rebound and the second man gives up, so that only one of them fields it.
  app.Step();
  EXPECT_EQ(cf.State(), State::ChaseBallAfterDelay);
  EXPECT_EQ(rf.State(), State::Idle);
  ASSERT_TRUE(app.StepUntil([] { return PlayBoard::bBallFieldedOrCaught; }, 20));
  EXPECT_EQ(PlayBoard::iFieldingPlayerWithBall, 7);
  EXPECT_EQ(cf.State(), State::HasBallIdle);
  EXPECT_EQ(ball->Owner(), &cf);
}

TEST_F(PlayerThrows, HomeRunPursuersStopShortOfTheWall) {
  const Vector3 landing = FM::HitDirection(30) * 160;
  const Vector3 wall = FM::GetWallPosFromPlayerPosition({0, 0, 0}, landing);
  // A margin is the gap to the wall at which the pursuer plans to stop: 2.5 for the main one, 40
  // for the helper. The third man starts 20 from the wall, already inside the 40, and 0 marks that
  // his goal is his own spot.
  const struct { Vector3 from; bool primary; float margin; } pursuers[] = {
      {kCentreField, true, 2.5f}, {{25, 0, 70.83f}, false, 40},
      {Player::OnGround(wall) - FM::HitDirection(30) * 20, false, 0}};
  for (const auto& p : pursuers) {
    Fly({0, 1, 0}, landing, 5);
    Player& f = Make(p.from);
    f.PursueHomeRun(*ball, p.primary);
    const float gap = (Player::OnGround(wall) - f.goalPos).magnitude();
    if (p.margin > 0) EXPECT_NEAR(gap, p.margin, 0.05f);
    else EXPECT_EQ(f.goalPos, p.from);  // nearer than 40 already: he stays
    sv::Object::Destroy(f.gameObject());
    app.Step();
  }
  Player& cf = Make(kCentreField);
  Fly({0, 1, 0}, landing, 5);
  cf.PursueHomeRun(*ball);
  ASSERT_TRUE(app.StepUntil([&] { return cf.currentRunningTaskFinished; }, 10));
  app.StepSeconds(0.5f);
  EXPECT_EQ(cf.Facing(), Player::FacingState::FaceHomePlate);
  EXPECT_TRUE(Playing(cf, AnimationName::idlePlayer));
}

TEST_F(PlayerThrows, AnErredGrounderSpringsAwayAndIsRetrieved) {
  // The bounce off an error is random, so a fixed seed makes the ball spring away the same way on
  // each run.
  sv::Random::InitState(7);
  // The waiting direction belongs to FieldingManager, not to the figure, and is set for this spot
  // before he gets his order.
  FM::SetFielderDirectionForHardGrounder(kShortstop);
  Player& ss = Make(kShortstop, 5);
  Player& cf = Make({40, 0, 50}, 7);
  Roll({0, 0.1f, 0}, FM::HitDirection(55), 25, 2);
  ss.ErrorHardGrounder(*ball);
  ASSERT_TRUE(app.StepUntil([] { return PlayBoard::bBallErrored; }, 5));
  // An error records the number of the man who made it, though he holds nothing. The number alone
  // therefore does not show who has the ball; bBallFieldedOrCaught tells the two apart.
  EXPECT_EQ(PlayBoard::iFieldingPlayerWithBall, 5);
  EXPECT_FALSE(PlayBoard::bBallFieldedOrCaught);
  EXPECT_FALSE(ss.HasBall());
  EXPECT_EQ(ss.State(), State::Idle);
  EXPECT_TRUE(Playing(ss, AnimationName::errorBall));
  EXPECT_EQ(ball->state, Ball::State::FlyingTrajectory);
  cf.ChaseAndRetrieveBallAfterErrorDelay(*ball);
  app.StepSeconds(0.8f);
  EXPECT_EQ(cf.State(), State::ChaseBallAfterDelay);
  ASSERT_TRUE(app.StepUntil([] { return PlayBoard::bBallFieldedOrCaught; }, 20));
  // The retriever's number replaces the 5 left by the error.
  EXPECT_EQ(PlayBoard::iFieldingPlayerWithBall, 7);
  EXPECT_EQ(cf.State(), State::HasBallIdle);
}

TEST_F(PlayerThrows, AnErrorOnABallAtRestSendsItBackOrSideways) {
  Player& p = Make({10, 0, 10});
  for (uint32_t seed = 1; seed <= 6; ++seed) {
    sv::Random::InitState(seed);
    ball->InitPosition({10, 0.5f, 11});
    // ErrorBallNow is called directly, without an order to field the ball, so the ball it acts on
    // is assigned by hand.
    p.ballToCatch = ball;
    p.ErrorBallNow(false);
    const Vector3 target = ball->Trajectory()[TrajectoryManager::TrajectoryPointsCount - 1];
    const Vector3 step = target - Vector3(10, 0.5f, 11);
    EXPECT_FLOAT_EQ(step.y, 2);
    // From (10, 0.5, 11) the ball is sent to (10, 2.5, 9) or (8, 2.5, 11). The draw decides which,
    // and either is accepted for a seed.
    EXPECT_TRUE(Player::OnGround(step) == Vector3(0, 0, -2) || Player::OnGround(step) == Vector3(-2, 0, 0))
        << step.x << "," << step.z;
  }
  // A ball at rest is met where it lies; a far roll where it stops, at 5/3 of its speed on.
  ball->InitPosition({30, 0.5f, 12});
  EXPECT_EQ(Player::CalculateBallFieldingPosition(*ball, {10, 0, 10}, 3), Vector3(30, 0, 12));
  Roll({90, 0.05f, 90}, {1, 0, 0}, 3, 10);
  // The speed is read back from the ball, not taken from the 3 asked for; at exactly 3 the meeting
  // point would be x = 95.
  const float v = ball->CurrentVelocity().x;
  EXPECT_EQ(Player::CalculateBallFieldingPosition(*ball, {10, 0, 10}, 3), Vector3(90 + v * 5 / 3, 0, 90));
}

TEST_F(PlayerThrows, AFeintingInfielderStopsOrTurnsIntoTheRelayMan) {
  FM::SetFielderDirectionForInfielderFeigningCatch(kShortstop);
  for (bool relay : {false, true}) {
    Player& ss = Make(kShortstop, 5);
    Fly({0, 1, 0}, {45, 0, 70}, 3);
    ss.InfielderFeignAtHardOutfieldSingleThenBecomeRelayMan(*ball, 0.5f, relay);
    // The feint lasts 0.5 s: at 0.3 s he is still running with his glove down, and at 0.6 s he has
    // either stopped or set off as relay man.
    app.StepSeconds(0.3f);
    EXPECT_FALSE(ss.handsRaised);
    EXPECT_GT(ss.currentSpeed, 0);
    app.StepSeconds(0.3f);
    EXPECT_EQ(ss.State(), relay ? State::GoToRelayLocation : State::Idle) << relay;
    if (!relay) EXPECT_EQ(ss.currentSpeed, 0);
    sv::Object::Destroy(ss.gameObject());
    app.Step();
  }
}

}  // namespace
}  // namespace baseball::test

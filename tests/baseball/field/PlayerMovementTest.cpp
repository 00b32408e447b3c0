/*
 * Sends figures on runs, turns and carries across the field, steps game time and compares where
 * they stand, how they face and when they finish with values worked out from simple motion. Orders
 * go in through RunTo, SetFacing and RunToBaseWithBall; results are read from the figure's own
 * fields and, for a touched base, from the static flags of PlayBoard. Runs and gradual turns
 * advance only as the app steps, while a tiny run and a facing change of zero duration take effect
 * within the call.
 */
#include <cmath>

#include "baseball/field/AnimationName.h"
#include "platform/math/Mathf.h"
#include "platform/time/Time.h"
#include "tests/baseball/field/FigureFixture.h"

namespace baseball::test {
namespace {

using sv::Vector3;
using Facing = Player::FacingState;

class PlayerMovement : public FigureFixture {};

// Heading on the ground in degrees, 0 along +z, positive toward +x.
float Heading(const Vector3& v) { return std::atan2(v.x, v.z) * sv::Mathf::Rad2Deg; }

TEST_F(PlayerMovement, ReachesAndStopsOnThePointInTheTimeItsSpeedAllows) {
  const struct { float distance, speed, accel, startSpeed; } runs[] = {
      {10, 10, 10, 0}, {30, 10, 10, 0}, {20, 5, 35, 0}, {6, 8.75f, 45, 0},
      {25, 10, 10, 10}, {15, 5, 35, 9},  // already running: slows to the new speed
  };
  for (const auto& r : runs) {
    Player& p = Make({2, 0, 2});
    // 0.6 and 0.8 make a direction of length one, so the goal lies exactly the wanted distance
    // away: 10 gives (8, 0, 10).
    const Vector3 goal(2 + r.distance * 0.6f, 0, 2 + r.distance * 0.8f);
    p.currentSpeed = r.startSpeed;
    p.currentDirection = (goal - p.GetCurrentLocation()).normalized();
    p.RunTo(goal, r.speed, r.accel, 0, true);
    const float start = sv::Time::time();
    ASSERT_TRUE(app.StepUntil([&] { return p.currentRunningTaskFinished; }, 20)) << r.distance;
    const float took = sv::Time::time() - start;
    // Cruising time plus what the change of speed costs; braking adds a few hundredths.
    const float change = std::fabs(r.speed - r.startSpeed);
    const float rate = r.startSpeed > r.speed ? 30 : r.accel;
    // From a stand to 10 at rate 10 he takes 1 s and covers 5 of his 10 units, then 0.5 s for the
    // rest: 1.5 s, the same as 10/10 + 100/200.
    const float expected = r.distance / r.speed + change * change / (2 * rate * r.speed);
    EXPECT_NEAR(took, expected, 0.2f) << r.distance << " at " << r.speed;
    EXPECT_EQ(p.GetCurrentLocation(), goal);
    EXPECT_EQ(p.currentSpeed, 0);
    // The task's flag may be set before finishedRunning, which gets up to 0.1 s more to follow.
    EXPECT_TRUE(p.finishedRunning || app.StepUntil([&] { return p.finishedRunning; }, 0.1f));
    sv::Object::Destroy(p.gameObject());
  }
}

TEST_F(PlayerMovement, ARunWithoutStopCarriesOnPastTheGoal) {
  Player& p = Make({0, 0, 0});
  p.RunTo({10, 0, 0}, 10, 100, 0, false, false);
  ASSERT_TRUE(app.StepUntil([&] { return p.currentRunningTaskFinished; }, 3));
  app.StepSeconds(0.5f);
  // Half a second at 10 from the goal at x = 10 brings him to about 15.
  EXPECT_GT(p.GetCurrentLocation().x, 14);
  EXPECT_FLOAT_EQ(p.currentSpeed, 10);

  // A stop flag alone (no braking) puts him on the goal at once.
  Player& q = Make({0, 0, 5});
  q.RunTo({10, 0, 5}, 10, 100, 0, false, true);
  ASSERT_TRUE(app.StepUntil([&] { return q.currentRunningTaskFinished; }, 3));
  EXPECT_EQ(q.GetCurrentLocation(), Vector3(10, 0, 5));
  EXPECT_EQ(q.currentSpeed, 0);
}

TEST_F(PlayerMovement, ATinyRunSnapsAndChangesNothingElse) {
  Player& p = Make({5, 0, 5});
  // Cleared by hand to show that a run of only 0.022 units leaves it alone: he is put on the spot,
  // no task starts or finishes, and goalPos keeps his old place.
  p.currentRunningTaskFinished = false;
  p.RunTo({5.02f, 0, 5.01f}, 10, 10, 0, true);
  EXPECT_EQ(p.GetCurrentLocation(), Vector3(5.02f, 0, 5.01f));
  EXPECT_FALSE(p.currentRunningTaskFinished);
  EXPECT_EQ(p.goalSpeed, 0);
  EXPECT_EQ(p.goalPos, Vector3(5, 0, 5));
}

TEST_F(PlayerMovement, AStandingStartWaitsItsDelayARunningOneTurnsAtItsRate) {
  Player& p = Make({0, 0, 0});
  p.RunTo({0, 0, 20}, 6, 100, 0.5f, true);
  app.StepSeconds(0.4f);
  EXPECT_EQ(p.GetCurrentLocation(), Vector3(0, 0, 0));
  // A waiting runner already counts as not finished, so a caller polling this flag does not take
  // the delay for an arrival.
  EXPECT_FALSE(p.finishedRunning);
  app.StepSeconds(0.3f);
  EXPECT_GT(p.GetCurrentLocation().z, 0.3f);

  // Running along +z, sent toward +x: the delay is ignored and the direction turns.
  const struct { float speed, radiansPerSecond; } turns[] = {{6, sv::Mathf::PI}, {24, 2 * sv::Mathf::PI}};
  for (const auto& t : turns) {
    Player& r = Make({0, 0, 0});
    r.RunTo({0, 0, 200}, t.speed, 1000, 0, false);
    // At 1000 a speed of 24 is reached in 0.024 s, so two short frames bring either runner to full
    // speed before his turn is measured.
    app.Step(2);
    ASSERT_FLOAT_EQ(r.currentSpeed, t.speed);
    r.RunTo(r.GetCurrentLocation() + Vector3(200, 0, 0), t.speed, 1000, 5, false);
    app.StepSeconds(0.2f);
    EXPECT_GT(r.GetCurrentLocation().z, 0.1f);
    const float turned = Heading(r.currentDirection);
    // Half a turn a second for 0.2 s is 36 degrees at speed 6; a full turn a second is 72 at speed
    // 24.
    EXPECT_NEAR(turned, t.radiansPerSecond * 0.2f * sv::Mathf::Rad2Deg, 9) << t.speed;
    sv::Object::Destroy(r.gameObject());
  }
}

TEST_F(PlayerMovement, FacingSnapsOrTurnsTheShortWayAtItsRate) {
  Player& p = Make({10, 0, 10});
  // 100 degrees to the right and 100 to the left of +z: each turns the short way round.
  for (float side : {1.0f, -1.0f}) {
    // Zero duration snaps him back to +z, so both sides start from the same heading.
    p.SetFacing(p.GetCurrentLocation() + Vector3(0, 0, 1), 0);
    // 0.985 and -0.174 are the sine and cosine of 100 degrees. The long way round would be 260,
    // and the first frame would then show a heading of the wrong sign.
    const Vector3 target = p.GetCurrentLocation() + Vector3(side * 0.985f, 0, -0.174f) * 5;
    p.SetFacing(target, 0.2f);
    app.Step();
    EXPECT_GT(Heading(p.currentFacing) * side, 0) << side;
    EXPECT_LT(std::fabs(Heading(p.currentFacing)), 100);
    app.StepSeconds(0.3f);
    EXPECT_NEAR(Heading(p.currentFacing), side * 100, 0.5f);
    EXPECT_NEAR(Heading(p.transform()->forward()), side * 100, 0.5f);
  }
  // A half turn in 0.2 s turns at 15.7 rad/s, a small one at the least rate.
  p.SetFacing(p.GetCurrentLocation() - p.currentFacing * 5, 0.2f);
  // PI radians over 0.2 s is 15.708.
  EXPECT_NEAR(p.facingTransitionSpeed, 15.708f, 0.01f);
  p.SetFacing(Facing::FaceHomePlate, 0);
  p.SetFacing(p.GetCurrentLocation() + Vector3(-1, 0, -1.19f), 0.2f);  // about 10 degrees off
  EXPECT_FLOAT_EQ(p.facingTransitionSpeed, Player::kMinTurnRate);
  // Snapped: facing home plate at once.
  p.SetFacing(Facing::FaceHomePlate, 0);
  EXPECT_NEAR(Heading(p.currentFacing), -135, 0.01f);
}

TEST_F(PlayerMovement, FacingFollowsTheRunTheBallAndTheBases) {
  Player& p = Make({10, 0, 10});
  p.SetFacing(Facing::FaceRunDirection, 0);
  const Vector3 before = p.currentFacing;
  // Only the direction changes; with his speed still zero it must not count as a run to face
  // along.
  p.currentDirection = {1, 0, 0};
  p.SetFacing(Facing::FaceRunDirection, 0);  // standing: the last goal stays
  EXPECT_EQ(p.currentFacing, before);

  // The ball is straight ahead along +z but 3 up; the expected facing is level, so its height must
  // be left out.
  ball->InitPosition({10, 3, 30});
  p.SetFacing(Facing::FaceBall, 0);
  EXPECT_EQ(p.currentFacing, Vector3(0, 0, 1));
  p.SetFacing(Facing::FaceFirstBase, 0);
  EXPECT_NEAR(Heading(p.currentFacing), Heading(FieldingManager::BasePositions[1] - Vector3(10, 0, 10)), 0.01f);
  p.SetFacing(Facing::FacePitchingRubber, 0);
  EXPECT_NEAR(Heading(p.currentFacing), 45, 0.5f);
  // A point nearly under him turns nothing.
  p.SetFacing(p.GetCurrentLocation() + Vector3(0.01f, 0, 0.01f), 0);
  // The ignored call leaves the facing state as well as the heading, so he goes on facing the
  // rubber.
  EXPECT_EQ(p.Facing(), Facing::FacePitchingRubber);

  p.RunTo({30, 0, 10}, 8, 50, 0, true);
  p.SetFacing(Facing::FaceRunDirection, 0.2f);
  // 20 units at 8 take at least 2.5 s, so after half a second the turn is complete while the run
  // clip still plays.
  app.StepSeconds(0.5f);
  EXPECT_NEAR(Heading(p.currentFacing), 90, 0.5f);
  EXPECT_TRUE(Playing(p, AnimationName::run));
}

TEST_F(PlayerMovement, CarryingTheBallToABaseReportsTheTouchEveryFrame) {
  Player& p = Make({20, 0, 3}, 2);
  p.ForceBallToPlayer(*ball);
  p.RunToBaseWithBall(1);
  EXPECT_EQ(p.State(), Player::PlayerState::RunToFirstBaseWithBall);
  ASSERT_TRUE(app.StepUntil([] { return PlayBoard::bFielderTouchingBaseWithBall; }, 5));
  EXPECT_EQ(PlayBoard::iBaseTouchedByFielder, 1);
  EXPECT_EQ(p.GetCurrentLocation(), FieldingManager::FielderBasePositions[1]);
  // Clearing the board while he stands on the base shows that the next frame reports the touch
  // again, not just the arrival.
  PlayBoard::ResetPlay();
  app.Step();
  EXPECT_TRUE(PlayBoard::bFielderTouchingBaseWithBall);
  EXPECT_EQ(PlayBoard::iBaseTouchedByFielder, 1);
  // Base 0 and 4 are both home.
  p.RunToBaseWithBall(0);
  EXPECT_EQ(p.State(), Player::PlayerState::RunHomeWithBall);
  // Home is reported as 4 even when ordered as 0; waiting for that number cannot be satisfied by
  // the 1 left from first base.
  ASSERT_TRUE(app.StepUntil([] { return PlayBoard::iBaseTouchedByFielder == 4; }, 10));
}

}  // namespace
}  // namespace baseball::test

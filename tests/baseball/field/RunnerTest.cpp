/*
 * Drives Runner objects through their task queues frame by frame and checks where they end, how
 * long they take and which clip plays. A test sets a runner down with OnBase, queues tasks on him
 * and then steps the app, since the tasks play out over frames. Results are read from the runner's
 * own state and from FieldingManager's flags for occupied bases. Those flags, like the ball flags
 * on Runner, are static and so shared by the runners of a test.
 */
#include <vector>

#include "baseball/field/AnimationName.h"
#include "platform/time/Time.h"
#include "tests/baseball/field/FigureFixture.h"

namespace baseball::test {
namespace {

using sv::Vector3;
using RS = Runner::RunnerState;
using FM = FieldingManager;

class RunnerTest : public FigureFixture {
 protected:
  // Makes a new runner per call. InitPosition sets him down at LeadingPositions[base], not on the
  // bag: the delay tasks below, which do not move him, end there.
  Runner& OnBase(int base) {
    Runner& r = Make<Runner>({0, 0, 0}, 0, "Runner");
    r.InitPosition(base);
    return r;
  }
  // Both halves are needed: a runner with tasks just queued may still be Idle, and the queue can
  // be empty while the last task still runs.
  bool UntilOver(Runner& r, float seconds) {
    return app.StepUntil([&] { return r.currentState.state == RS::Idle && r.statesQueue.empty(); }, seconds);
  }
  static const Vector3 kBench;
};

const Vector3 RunnerTest::kBench(Runner::kBenchX, 0, Runner::kBenchZ);

TEST_F(RunnerTest, EachTaskAloneEndsWhereAndWhenItShould) {
  const Vector3 halfway = (FM::RunnerBasePositions[1] + FM::RunnerBasePositions[2]) / 2;
  const struct {
    const char* name;
    int base;
    void (*queue)(Runner&);
    Vector3 end;
    float seconds;
  } tasks[] = {
      {"run to second", 1, [](Runner& r) { r.QueueRunToBase(2, true, false, true); }, FM::RunnerBasePositions[2], 3.2f},
      {"run slow", 1, [](Runner& r) { r.QueueRunToBase(2, false, false, true); }, FM::RunnerBasePositions[2], 5.2f},
      {"super", 1, [](Runner& r) { r.QueueRunToBaseWithSuperAcceleration(2, false, true); }, FM::RunnerBasePositions[2], 2.7f},
      {"halfway", 1, [](Runner& r) { r.QueueGoHalfwayToBase(2); }, halfway, 3.2f},
      {"lead", 1, [](Runner& r) { r.QueueGoALittleBitTowardBase(2, false); }, FM::ALittleBitTowardBase[2], 1.2f},
      {"tag-up spot", 1, [](Runner& r) { r.QueueGetReadyToTagUpFromBase(1, false); }, FM::RunnerBasePositions[1], 1.5f},
      {"dive back", 1, [](Runner& r) { r.QueueDiveIntoBase(1); }, FM::RunnerBasePositions[1], 0.5f},
      {"bench", 3, [](Runner& r) { r.QueueReturnToBench(); }, kBench, 14},
      {"delay", 2, [](Runner& r) { r.QueueDelay(1.5f); }, FM::LeadingPositions[2], 1.6f},
      {"swing end", 0, [](Runner& r) { r.QueueDelayUntilSwingEnd(); }, FM::LeadingPositions[0], 0.6f},
      {"celebrate", 3, [](Runner& r) { r.QueueCelebrate(); }, FM::LeadingPositions[3], 2.1f},
  };
  for (const auto& t : tasks) {
    Runner& r = OnBase(t.base);
    t.queue(r);
    const float start = sv::Time::time();
    ASSERT_TRUE(UntilOver(r, 20)) << t.name;
    const float took = sv::Time::time() - start;
    // The limit works from both sides: a run with 3.2 must take more than 1.92 and less than 3.2
    // seconds, so a task that ends at once fails too.
    EXPECT_LT(took, t.seconds) << t.name;
    EXPECT_GT(took, t.seconds * 0.6f) << t.name;
    EXPECT_LT((Player::OnGround(r.GetCurrentLocation()) - t.end).magnitude(), 0.2f) << t.name;
    sv::Object::Destroy(r.gameObject());
    app.Step();
  }
}

TEST_F(RunnerTest, TheBatterBurstsOutOfTheBoxARunnerStartsSlower) {
  // The expected acceleration hangs on the starting base: a straight or rounding run from base 0
  // gets 45, from a bag 12, and the super run from first 13.5.
  const struct { int base; RS kind; float accel; } starts[] = {
      {0, RS::RunToBaseStraight, 45}, {1, RS::RunToBaseStraight, 12},
      {1, RS::RunToBaseStraightWithSuperAcceleration, 13.5f}, {0, RS::RunToBaseWithRounding, 45},
      {2, RS::RunToBaseWithRounding, 12}};
  for (const auto& s : starts) {
    Runner& r = OnBase(s.base);
    if (s.kind == RS::RunToBaseWithRounding) r.QueueRunToBaseWithRounding(s.base + 1, true, false, false);
    else if (s.kind == RS::RunToBaseStraight) r.QueueRunToBase(s.base + 1, true, false, false);
    else r.QueueRunToBaseWithSuperAcceleration(s.base + 1, false, false);
    app.Step();
    // A run queued alone spends its first frame getting ready.
    EXPECT_EQ(r.currentState.state, s.kind == RS::RunToBaseStraightWithSuperAcceleration ? s.kind : RS::RunReady);
    app.StepUntil([&] { return r.currentState.state == s.kind; }, 0.1f);
    EXPECT_FLOAT_EQ(r.currentAccel, s.accel) << s.base;
    EXPECT_TRUE(Playing(r, AnimationName::run));
    sv::Object::Destroy(r.gameObject());
    app.Step();
  }
}

TEST_F(RunnerTest, RoundingMarksTheBaseAtTheTurnSlideAndDivePlayOnce) {
  Runner& r = OnBase(1);
  r.QueueRunToBaseWithRounding(2, true, false, false);
  // The rounding run marks second as occupied while he is still more than 4 units from the bag, so
  // the flag does not mean that he stands on it.
  ASSERT_TRUE(app.StepUntil([] { return FM::currentManOnBase[2]; }, 5));
  EXPECT_GT((r.GetCurrentLocation() - FM::RunnerBasePositions[2]).magnitude(), 4);
  EXPECT_EQ(r.lastBaseTouched, 2);

  Runner& s = OnBase(2);
  s.QueueRunToBase(3, true, true, false);
  ASSERT_TRUE(app.StepUntil([&] { return Playing(s, AnimationName::slide); }, 5));
  EXPECT_LT((s.GetCurrentLocation() - FM::RunnerBasePositions[3]).magnitude(), 4);
  EXPECT_FLOAT_EQ(s.currentDecel, 80);
  ASSERT_TRUE(UntilOver(s, 5));
  EXPECT_EQ(Player::OnGround(s.GetCurrentLocation()), FM::RunnerBasePositions[3]);
  // A second slide in the same play shows no clip; the next placement slides again.
  s.QueueRunToBase(4, true, true, false);
  app.StepUntil([&] { return (s.GetCurrentLocation() - FM::RunnerBasePositions[4]).magnitude() < 3; }, 6);
  EXPECT_FALSE(Playing(s, AnimationName::slide));
  s.InitPosition(1);
  s.QueueDiveIntoBase(1);
  EXPECT_TRUE(app.StepUntil([&] { return Playing(s, AnimationName::dive); }, 0.5f));
}

TEST_F(RunnerTest, AHomeRunTrotTouchesEveryBaseInTurnAndWalksOff) {
  Runner& batter = OnBase(0);
  batter.AddQueueBatterHomeRun();
  app.Step();
  EXPECT_FALSE(batter.IsRunningOver());
  std::vector<int> touched;
  const bool benched = app.StepUntil([&] {
    for (int base = 1; base <= 4; ++base) {
      // A flag may stay set for many frames, so a base is noted only when it is higher than the
      // last one. If 2 lit up before 1, the list would begin with 2, leave out 1 and fail the
      // comparison below.
      if (FM::currentManOnBase[base] && (touched.empty() || touched.back() < base)) touched.push_back(base);
    }
    // An empty queue alone is too early, as the walk to the bench may still be running; the other
    // two conditions wait for it to finish.
    return batter.statesQueue.empty() && batter.IsRunningOver() && batter.currentRunningTaskFinished;
  }, 40);
  ASSERT_TRUE(benched);
  EXPECT_EQ(touched, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_LT((Player::OnGround(batter.GetCurrentLocation()) - kBench).magnitude(), 0.01f);
  EXPECT_LT(sv::Time::time(), 35);
}

TEST_F(RunnerTest, ATagUpWaitsForTheCatchAsLongAsItTakes) {
  Runner& r = OnBase(3);
  r.AddQueueRunnerGetReadyToTagUpFromBase(3);
  // Nothing here sets bBallCaught during these six seconds, so he has to be waiting still and his
  // running must not count as over.
  app.StepSeconds(6);
  EXPECT_EQ(r.currentState.state, RS::DelayUntilBallCaught);
  // Back on the bag (he runs onto it and stops on the next frame).
  EXPECT_LT((Player::OnGround(r.GetCurrentLocation()) - FM::RunnerBasePositions[3]).magnitude(), 0.3f);
  EXPECT_FALSE(r.IsRunningOver());
  EXPECT_TRUE(Playing(r, AnimationName::idlePlayer));
  Runner::bBallCaught = true;
  app.Step();
  EXPECT_EQ(r.currentState.state, RS::FaceHomePlate);
  r.AddQueueRunnerBase(4);
  ASSERT_TRUE(app.StepUntil([&] { return r.IsRunningOver(); }, 6));
  EXPECT_TRUE(FM::currentManOnBase[4]);

  // The runner waiting for a hit to drop in goes when it lands.
  Runner& second = OnBase(2);
  second.QueueDelayUntilBallDropsIn();
  second.AddQueueRunnerBase(3);
  app.StepSeconds(2);
  EXPECT_EQ(second.currentState.state, RS::DelayUntilBallDropsIn);
  Runner::bBallDroppedIn = true;
  ASSERT_TRUE(app.StepUntil([&] { return second.currentState.state == RS::FaceHomePlate; }, 5));
}

TEST_F(RunnerTest, QueuesHoldTheScriptsTasksAndTheirTargets) {
  Runner& r = OnBase(0);
  r.AddQueueBatterBase(3);  // no such base: only the wait and the turn
  ASSERT_EQ(r.statesQueue.size(), 2u);
  EXPECT_EQ(r.statesQueue[0].state, RS::DelayUntilSwingEnd);
  EXPECT_EQ(r.statesQueue[1].state, RS::FaceRunningDirection);
  EXPECT_EQ(r.statesQueue[1].duration, 1);
  // SetIdle has to empty the queue: the two tasks from the call above would otherwise make 16
  // entries instead of 14.
  r.SetIdle();
  r.AddQueueBatterBase(2);
  const std::vector<RS> expected = {
      RS::DelayUntilSwingEnd, RS::FaceRunningDirection, RS::RunReady, RS::RunToBaseWithRounding,
      RS::RunReady, RS::RunToBaseStraight, RS::RunReady, RS::RunToBaseWithRounding, RS::RunReady,
      RS::RunToBaseStraight, RS::GoALittleBitTowardBase, RS::RunReady, RS::RunToBaseStraight,
      RS::FaceHomePlate};
  ASSERT_EQ(r.statesQueue.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(r.statesQueue[i].state, expected[i]) << i;
  EXPECT_EQ(r.GetLastTargetBase(), 2);
  // Index 5 is the straight run after the first rounding. Index 12 is the last run, which follows
  // the lead and must stop on its target.
  EXPECT_FLOAT_EQ(r.statesQueue[5].speed, 8.75f);
  EXPECT_FLOAT_EQ(r.statesQueue[12].speed, 5);
  EXPECT_TRUE(r.statesQueue[12].stopOnTarget);
  // Queued slow or fast, the lead is run at 17.
  r.InitPosition(1);
  r.QueueGoALittleBitTowardBase(2, false);
  app.Step(2);
  EXPECT_FLOAT_EQ(r.goalSpeed, 17);
  // The instant turn snaps, the other turns over a fifth of a second.
  for (bool instant : {true, false}) {
    r.InitPosition(1);
    // He is first turned away from +z with duration 0; otherwise the check after one frame could
    // not tell a snap from a slow turn.
    r.SetFacing(Player::FacingState::FaceHomePlate, 0);
    // Running along +z (on a run that does not stop him at its goal).
    r.currentSpeed = 5;
    r.currentDirection = r.goalDirection = {0, 0, 1};
    r.shouldDecelToGoal = r.shouldStopAtGoal = false;
    r.QueueFaceRunningDirection(instant);
    app.Step();
    // After one frame the facing is +z only for the instant turn. A quarter second then outlasts
    // the slow turn, so both must end at exactly +z.
    EXPECT_EQ(r.currentFacing == Vector3(0, 0, 1), instant);
    app.StepSeconds(0.25f);
    EXPECT_EQ(r.currentFacing, Vector3(0, 0, 1));
  }
}

}  // namespace
}  // namespace baseball::test

/*
 * Tests sequences, which place tweens, intervals and callbacks on one time line and run them as a
 * single tween. Each test chains up a sequence, steps frames and looks at when callbacks fired or
 * where the cube stands. Time moves in whole frames, so positions read near a boundary are
 * compared with a tolerance.
 */
#include "tests/platform/tween/TweenFixture.h"

namespace sv::test {
namespace {

struct TimingCase {
  const char* name;
  float timeScale;
  bool unscaled;
  float seconds;  // real seconds until the callback, -1 for never
};

class SequenceTimingTest : public TweenTest, public testing::WithParamInterface<TimingCase> {};

// A move joined by a scale, both 1 s, then a callback: it fires when both have ended.
TEST_P(SequenceTimingTest, TheCallbackAfterAMoveAndAJoinFiresWhenTheyEnd) {
  const TimingCase& c = GetParam();
  Time::SetTimeScale(c.timeScale);
  int fired = 0;
  Vector3 movedAtCallback, scaledAtCallback;
  Tweens::NewSequence()
      .Append(Tweens::Move(*cube, {10, 0, 0}, 1))
      .Join(Tweens::Scale(*cube, 2, 1))
      .AppendCallback([&] {
        ++fired;
        movedAtCallback = cube->position();
        scaledAtCallback = cube->localScale();
      })
      .SetUnscaledTime(c.unscaled);
  // Gives up after 5 s, well past the longest expected wait of 2 s, so -1 can stand for never.
  const float seconds = SecondsUntil([&] { return fired > 0; });
  if (c.seconds < 0) {
    EXPECT_EQ(seconds, -1);
    return;
  }
  // The callback is seen on a frame boundary and may come one frame late; half a frame more covers
  // rounding.
  EXPECT_NEAR(seconds, c.seconds, 1.5f * t.frameTime);
  // Compared exactly: both tweens must have written their end values before the callback runs.
  EXPECT_EQ(movedAtCallback, Vector3(10, 0, 0));
  EXPECT_EQ(scaledAtCallback, Vector3(2, 2, 2));
  // A further second would reveal a callback that fires twice.
  t.StepSeconds(1);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(Tweens::Count(), 0) << "the finished sequence is freed";
}

// At half speed the 1 s of sequence time takes 2 real seconds, and at scale 0 it never passes.
// Unscaled sequences take 1 s whatever the scale.
INSTANTIATE_TEST_SUITE_P(Cases, SequenceTimingTest,
                         testing::Values(TimingCase{"Scaled", 1, false, 1},
                                         TimingCase{"HalfSpeed", 0.5f, false, 2},
                                         TimingCase{"Paused", 0, false, -1},
                                         TimingCase{"UnscaledWhilePaused", 0, true, 1},
                                         TimingCase{"UnscaledInSlowMotion", 0.5f, true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, SequenceChildrenStartFromWhereTheOneBeforeLeftThem) {
  std::vector<float> startsSeen;
  // Made while the cube is at 0, but its turn comes at 0.75 s, when the cube stands at 10. A start
  // read on creation would show up as 0 in `startsSeen`.
  auto second = Tweens::MoveX(*cube, 5, 0.5f).SetEase(Ease::Linear).OnStart([&] { startsSeen.push_back(X()); });
  Tweens::NewSequence()
      .Append(Tweens::MoveX(*cube, 10, 0.5f).SetEase(Ease::Linear))
      .AppendInterval(0.25f)
      .Append(second);
  t.StepSeconds(0.5f);
  EXPECT_NEAR(X(), 10, 1e-3);
  t.StepSeconds(0.25f);
  // The second tween may already have run for one frame. It moves 10 units a second, so about 0.17
  // a frame, which 0.25 covers.
  EXPECT_NEAR(X(), 10, 0.25f) << "the interval holds";
  t.StepSeconds(0.25f);
  EXPECT_NEAR(X(), 7.5f, 0.25f) << "half way from 10 back to 5";
  t.StepSeconds(0.5f);
  EXPECT_NEAR(X(), 5, 1e-3);
  ASSERT_EQ(startsSeen.size(), 1u);
  EXPECT_NEAR(startsSeen[0], 10, 0.25f);
}

TEST_F(TweenTest, InsertedAndPrependedItemsTakeTheirPlaces) {
  std::vector<std::string> order;
  // PrependInterval shifts what is already there by 0.5 s: "half" moves from 0.5 to 1 s and "end"
  // from 1 to 1.5 s. "start" is inserted after the shift and stays at 0. The checks at 0.75, 1.25
  // and 1.75 s fall between these times.
  Tweens::NewSequence()
      .AppendInterval(1)
      .InsertCallback(0.5f, [&] { order.push_back("half"); })
      .AppendCallback([&] { order.push_back("end"); })
      .PrependInterval(0.5f)
      .InsertCallback(0, [&] { order.push_back("start"); });
  t.StepSeconds(0.75f);
  EXPECT_EQ(order, std::vector<std::string>{"start"});
  t.StepSeconds(0.5f);
  EXPECT_EQ(order, (std::vector<std::string>{"start", "half"}));
  t.StepSeconds(0.5f);
  EXPECT_EQ(order, (std::vector<std::string>{"start", "half", "end"}));
}

TEST_F(TweenTest, ALoopingSequenceFiresItsCallbacksEveryLoop) {
  int calls = 0, steps = 0;
  Tweens::NewSequence()
      .Append(Tweens::MoveX(*cube, 1, 0.25f))
      .AppendCallback([&] { ++calls; })
      .SetLoops(3)
      .OnStepComplete([&] { ++steps; });
  // Three loops take 0.75 s, so the remaining time would expose a fourth. The callback sits at the
  // very end of a loop and must not be lost when the next one begins.
  t.StepSeconds(2);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(steps, 3);
}

TEST_F(TweenTest, ATweenJoinsOneSequenceOnly) {
  Tween move = Tweens::MoveX(*cube, 1, 1);
  Sequence a = Tweens::NewSequence().Append(move);
  // `move` already belongs to `a`, so this append is refused and `b` stays empty.
  Sequence b = Tweens::NewSequence().Append(move);
  EXPECT_FLOAT_EQ(a.Duration(), 1);
  EXPECT_FLOAT_EQ(b.Duration(), 0);
  a.Append(a);
  EXPECT_FLOAT_EQ(a.Duration(), 1) << "a sequence cannot hold itself";
}

}  // namespace
}  // namespace sv::test

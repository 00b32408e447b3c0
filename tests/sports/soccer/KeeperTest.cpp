/*
 * Checks the keeper's geometry and dive timing, his level table and the curved path of the
 * computer's kick by calling the functions with plain numbers, without a scene. On the keeper's
 * side a ball's flight gives a target, and a target gives the side, width and height of the dive.
 * On the kick's side three control points run from the goal to the ball, opposite to the flight,
 * and are then sampled or cut into waypoints. Heights and curl are drawn from a shared random
 * generator, so the tests that draw them seed it first to get the same kicks on every run.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "sports/soccer/KeeperLevels.h"
#include "sports/soccer/KeeperMath.h"
#include "sports/soccer/KickPath.h"

namespace soccer {
namespace {

using sv::Vector3;
using M = KeeperMath;

void ExpectNear(const Vector3& a, const Vector3& b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
  EXPECT_NEAR(a.z, b.z, 1e-3f) << what;
}

// The flight is followed in a straight line until it meets z = -0.5. From z = -18 at 17.5 a second
// that takes 1 s, so the ball rises from 0.1 to 0.6. At 10 a second it takes 1.75 s and a side
// speed of 20 would give x = 35, which is held at 5. A ball with no speed toward the plane keeps
// its own x and y, while one that hardly moves gives the origin, z included.
TEST(KeeperMath, TheTargetIsWhereTheFlightMeetsTheGoalPlaneClamped) {
  const Vector3 plane{0, 0, -0.5f}, normal{0, 0, 1};
  struct Case {
    Vector3 ball, velocity, target;
    const char* what;
  } cases[] = {
      {{0, 0.1f, -18}, {1, 0.5f, 17.5f}, {1, 0.6f, -0.5f}, "straight line"},
      {{0, 0.1f, -18}, {20, 0, 10}, {5, 0.1f, -0.5f}, "x clamped to 5"},
      {{0, 0.1f, -18}, {-20, 0, 10}, {-5, 0.1f, -0.5f}, "x clamped to -5"},
      {{0, 0.1f, -18}, {0, 10, 10}, {0, 3, -0.5f}, "y clamped to 3"},
      {{0, 0.1f, -18}, {0, -10, 10}, {0, 0, -0.5f}, "y clamped to 0"},
      {{2, 1, -18}, {3, 0, 0}, {2, 1, -0.5f}, "parallel to the plane"},
      {{2, 1, -18}, {0.0005f, 0, 0}, {0, 0, 0}, "a ball at rest parks at the origin"},
  };
  for (const auto& c : cases) ExpectNear(M::PredictTarget(c.ball, c.velocity, plane, normal),
                                         c.target, c.what);
}

TEST(KeeperMath, TheBlendReadsSideWidthAndHeight) {
  const Vector3 keeper{1, 0, -0.5f};
  struct Case {
    Vector3 target;
    float direction, distance, height;
  } cases[] = {
      {{1, 0.3f, 0}, 0.5f, 0, 0},          // straight at the keeper, on the ground
      {{-4, 1.8f, 0}, 0, 1, 1},            // far to one side, high
      {{3.4f, 2.9f, 0}, 1, 1, 1},          // far to the other, over the top
      {{2.4f, 1.05f, 0}, 1, 0.5f, 0.5f},   // 1.4 wide is halfway through the width range
      {{1.2f, 0, 0}, 0.75f, 0, 0},         // a little to the side
  };
  for (const auto& c : cases) {
    const auto b = M::Evaluate(c.target, keeper);
    EXPECT_NEAR(b.direction, c.direction, 1e-4f) << c.target.x;
    EXPECT_NEAR(b.distance, c.distance, 1e-4f) << c.target.x;
    EXPECT_NEAR(b.height, c.height, 1e-4f) << c.target.y;
  }
}

// The time left is the distance in z divided by the speed in z, and an empty result means no dive
// yet. With the last arguments 1 and 2, a ball 1 s away starts the dive at 0, and one 0.5 s away
// starts it at 1, so a late dive skips its beginning.
TEST(KeeperMath, TheDiveStartsOnlyWhenTheBallIsWithinTheDivesLength) {
  // target z, ball z, speed z, duration -> start (or none)
  EXPECT_FALSE(M::DiveStart(-0.5f, -18, 0, 1, 2)) << "a ball not moving toward the goal";
  EXPECT_FALSE(M::DiveStart(-0.5f, -18, -5, 1, 2)) << "a ball moving away";
  EXPECT_FALSE(M::DiveStart(-0.5f, -18, 10, 1, 2)) << "still 1.75 s away";
  // The distance is -1.5 here, so the time left comes out as -0.15 s and must not count as close.
  EXPECT_FALSE(M::DiveStart(-0.5f, 1, 10, 1, 2)) << "the target lies behind the ball";
  EXPECT_NEAR(*M::DiveStart(-0.5f, -10.5f, 10, 1, 2), 0, 1e-5f) << "just in reach";
  EXPECT_NEAR(*M::DiveStart(-0.5f, -5.5f, 10, 1, 2), 1, 1e-5f) << "a late decision";
  // A weak keeper (delay 0.3) waits until the ball is 0.3 of the clip away.
  EXPECT_FALSE(M::DiveStart(-0.5f, -5.5f, 10, 0.3f, 2));
  // A distance of 3 at 10 a second leaves 0.3 s, which is in reach for this keeper, where the 0.5
  // s of the line above is not.
  EXPECT_TRUE(M::DiveStart(-0.5f, -3.5f, 10, 0.3f, 2));
  // The value 0.1 itself already belongs to the sideways dive.
  EXPECT_STREQ(M::DiveState(0.09f), "save center");
  EXPECT_STREQ(M::DiveState(0.1f), "save");
}

// A direction below 0.5 favours the right hand: at 0.25 it gets 1.2, three times the 0.4 of the
// left. Both weights grow with the reach, so a reach of 0 must clear them together.
TEST(KeeperMath, HandsReachTowardTheBallsSide) {
  const auto hands = M::HandWeights(1, 0.8f, 0.25f);
  EXPECT_NEAR(hands.left, 0.4f, 1e-5f);
  EXPECT_NEAR(hands.right, 1.2f, 1e-5f);
  const auto touched = M::HandWeights(1, 0, 0.25f);
  EXPECT_EQ(touched.left + touched.right, 0) << "no reach after the ball touched the keeper";
}

// For the ball at (-10, -18) the bisector meets z = -0.5 near x = -0.58, so the keeper shifts far
// less than the ball does. There is no place to return when the ball is on a post, because the
// direction to that post has no length, or on the goal line between them, because the two
// directions are opposite and cancel out.
TEST(KeeperMath, TheKeeperStandsOnTheBisectorOfThePostsAngle) {
  const Vector3 left{-3.66f, 0, 0}, right{3.66f, 0, 0};
  ExpectNear(*M::PlaceOnBisector({0, 0, -18}, left, right, -0.5f), {0, 0, -0.5f}, "central");
  const Vector3 wide = *M::PlaceOnBisector({-10, 0, -18}, left, right, -0.5f);
  EXPECT_LT(wide.x, 0) << "a ball on the left pulls the keeper left";
  EXPECT_GT(wide.x, -3.66f);
  EXPECT_NEAR(wide.z, -0.5f, 1e-4f);
  EXPECT_FALSE(M::PlaceOnBisector(left, left, right, -0.5f)) << "ball on the post";
  EXPECT_FALSE(M::PlaceOnBisector({0, 0, 0}, left, right, -0.5f)) << "ball on the goal line";
}

// Levels 0 to 13 are valid, and 13 is the one used while the player keeps goal. Other numbers give
// no level entry, and setLevel refuses them and leaves the state alone.
TEST(KeeperLevels, LevelsSwitchAndTheComputersLevelIsRemembered) {
  EXPECT_FLOAT_EQ(KeeperLevels::getLevelGK(0)->_responsive, 1.2f);
  EXPECT_FLOAT_EQ(KeeperLevels::getLevelGK(12)->_flyDistance, 2.1f);
  EXPECT_FLOAT_EQ(KeeperLevels::getLevelGK(13)->_moveSpeed, 2.6f);
  EXPECT_EQ(KeeperLevels::getMaxLevel(), 13);
  EXPECT_FLOAT_EQ(KeeperLevels::DelayFactor(0), 0.3f);
  EXPECT_FLOAT_EQ(KeeperLevels::DelayFactor(1), 0.7f);
  EXPECT_FLOAT_EQ(KeeperLevels::DelayFactor(5), 1);

  KeeperLevels levels;
  ASSERT_TRUE(levels.setLevel(4));
  ASSERT_TRUE(levels.setGKControlByHuman());
  // By now the current level is 13, so a second call that stored it blindly would lose the 4 that
  // setGKPreviousLevel has to bring back.
  ASSERT_TRUE(levels.setGKControlByHuman());
  EXPECT_EQ(levels._level, 13);
  EXPECT_EQ(levels._previousLevel, 4) << "switching to the player twice keeps the first";
  ASSERT_TRUE(levels.setGKPreviousLevel());
  EXPECT_EQ(levels._level, 4);
  for (int bad : {14, 99, -1, -20}) {
    EXPECT_FALSE(levels.setLevel(bad)) << bad;
    EXPECT_FALSE(KeeperLevels::getLevelGK(bad)) << bad;
  }
  EXPECT_EQ(levels._level, 4) << "a refused level keeps the current one";
}

TEST(KickPath, TheCurveRunsFromTheGoalToTheBallAndAnswersByDepth) {
  const std::vector<Vector3> control{{2, 1, 0}, {3, 3, -9}, {0, 0.1f, -18}};
  const auto samples = KickPath::Sample(KickPath::kEase, control, KickPath::kSlide);
  ASSERT_EQ(samples.size(), 12u);
  ExpectNear(samples.front(), control.front(), "first sample at the goal");
  ExpectNear(samples.back(), control.back(), "last sample at the ball");
  // Depth -3 lies between the goal at 0 and the ball at -18. The middle control point at x = 3
  // pulls the curve beyond the goal end's x = 2.
  const Vector3 at = KickPath::findPointInPathAtZ(KickPath::kEase, control, 10, -3);
  EXPECT_NEAR(at.z, -3, 1e-3f);
  EXPECT_GT(at.x, 2) << "the curl bends the path outward";
  // Depth -40 lies behind the ball, so no sample can match it.
  ExpectNear(KickPath::findPointInPathAtZ(KickPath::kEase, control, 10, -40), control.back(),
             "no sample past the depth: the last sample, not the goal's centre");
}

TEST(KickPath, AComputerKickAimsInsideTheGoalOnItsSide) {
  sv::Random::InitState(7);
  for (int i = 0; i < 40; ++i) {
    const bool left = i % 2 == 0;
    // The ball's x runs from -3 to 3 and its z from -16.5 to -24.5. As 7 and 9 share no factor, no
    // spot comes up twice in the 40 rounds.
    const Vector3 ball{static_cast<float>(i % 7) - 3, 0.11f, -16.5f - static_cast<float>(i % 9)};
    const auto path = KickPath::createPath(KickPath::ControlPoints(left, 0.4f, 0.5f, ball, false), 6);
    ASSERT_GE(path.size(), 2u);
    EXPECT_NEAR(path.front().z, -3, 1e-3f) << "the first waypoint is just before the goal";
    // Apart from the first waypoint, none may lie within 6 of the goal, the limit passed to
    // createPath.
    for (size_t k = 1; k < path.size(); ++k) EXPECT_LT(path[k].z, -6) << "beyond the limit";
    EXPECT_LT(path.back().z, path.front().z);
    EXPECT_NE(path.back(), ball) << "the ball's own spot is not a waypoint";
  }
}

// With a wall in the scene but none standing, the heights leave the distance table (which
// keeps the middle of a kick from 30 m at 3 or higher) and the middle point lies halfway even
// beyond 22 m.
TEST(KickPath, AnOpenFieldFreesTheHeightsAndPutsTheMiddleHalfway) {
  sv::Random::InitState(3);
  const Vector3 ball{1, 0.11f, -30};
  // The lows start above, and the high below, what an open field can give, so the first kick
  // replaces all three.
  float lowMid = 5, highEnd = 0, lowEnd = 5;
  for (int i = 0; i < 200; ++i) {
    const auto table = KickPath::ControlPoints(true, 0, 0, ball, false);
    // The fixed gap of 11 gives -30 + 11 = -19, where halfway would be -15.
    EXPECT_NEAR(table[1].z, -19, 1e-4f) << "11 in front of a ball beyond 22";
    EXPECT_GE(table[1].y, 3);
    const auto open = KickPath::ControlPoints(true, 0, 0, ball, true);
    ExpectNear(open[2], ball, "the ball");
    EXPECT_NEAR(open[1].z, -15, 1e-4f) << "halfway";
    EXPECT_GE(open[0].y, 0.145f);
    EXPECT_LE(open[0].y, 2.8f);
    EXPECT_GE(open[1].y, 0.145f);
    EXPECT_LE(open[1].y, 4.3f);
    lowMid = std::min(lowMid, open[1].y);
    lowEnd = std::min(lowEnd, open[0].y);
    highEnd = std::max(highEnd, open[0].y);
  }
  // The bounds inside the loop would also hold for one constant height; these checks show that the
  // draws really spread over the range.
  EXPECT_LT(lowMid, 1) << "a low middle, which the table never gives";
  EXPECT_LT(lowEnd, 0.5f);
  EXPECT_GT(highEnd, 2.6f) << "some over the bar";
}

}  // namespace
}  // namespace soccer

namespace soccer::test {
namespace {

// Between two rows of the height table the heights are blended by the distance: halfway from
// 23 to 27 the lowest middle point is 2.9 and halfway from 16.5 to 19 it is 2.7.
TEST(KickPath, HeightsBetweenTwoTableRowsAreBlended) {
  const struct {
    float dist, lowestMid, highestMid;
  } cases[] = {{25, 2.9f, 4.3f}, {17.75f, 2.7f, 4.3f}, {40, 3.2f, 4.3f}};
  for (const auto& c : cases) {
    // Seeding again for each distance makes every case start from the same draws, whatever the
    // order of the table.
    sv::Random::InitState(11);
    float low = 10, high = 0;
    for (int i = 0; i < 400; ++i) {
      const KickPath::Heights h = KickPath::HeightsAt(c.dist);
      low = std::min(low, h.yMid);
      high = std::max(high, h.yMid);
    }
    EXPECT_GE(low, c.lowestMid - 1e-4f) << c.dist;
    // Together with the line above this fixes the lower edge from both sides: at 25 the lowest of
    // 400 draws has to fall between 2.9 and 2.93.
    EXPECT_LT(low, c.lowestMid + 0.03f) << c.dist;
    EXPECT_LE(high, c.highestMid + 1e-4f) << c.dist;
  }
}

// A kick from 32 or closer at the far right of the goal curls outward (to the right) no more
// than lerp(3.5, lim, end.x / 3.4), lim = lerp(0, 3.5, (dist - 16.5) / 15.5); from farther
// out it may curl 3.5. Its inward curl stays free.
TEST(KickPath, TheOutwardCurlIsLimitedOnKicksFrom32OrCloser) {
  for (float dist : {24.0f, 28.0f, 33.0f}) {
    // At 24 the limit is 3.5 * 7.5 / 15.5, about 1.69, and the blend by 3.3 / 3.4 gives a cap of
    // about 1.75. At 28 the two are about 2.60 and 2.62. The formula reaches 3.5 at 32, so there
    // is no jump where the limit ends.
    const float lim = dist <= 32 ? sv::Mathf::Lerp(0, 3.5f, (dist - 16.5f) / 15.5f) : 3.5f;
    const float most = sv::Mathf::Lerp(3.5f, lim, 3.3f / 3.4f);
    sv::Random::InitState(5);
    float widest = 0;
    for (int i = 0; i < 300; ++i) {
      const auto control = KickPath::ControlPoints(false, 1, 1, {0, 0.11f, -dist}, false);
      // Only the largest offset is kept, so curls the other way do not affect the result.
      widest = std::max(widest, KickPath::CurveOffset(control));
    }
    EXPECT_LE(widest, most + 1e-3f) << dist;
    EXPECT_GT(widest, 0.95f * lim) << dist;
  }
}

}  // namespace
}  // namespace soccer::test

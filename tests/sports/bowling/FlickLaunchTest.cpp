/*
 * Checks how a finger's path becomes a throw, with no scene or physics involved. A Flick holds the
 * two ends of the path, its times and its furthest x on either side; Compute turns it into a force
 * and a spin, or into nothing when the flick does not throw. Upward speed sets the forward force,
 * and the sideways part is treated either as a straight push or as a hook.
 */
#include <gtest/gtest.h>

#include "sports/bowling/FlickLaunch.h"

namespace bowling {
namespace {

constexpr float kWidth = 480;

// The extremes of x are the two ends themselves, so the path has no bulge and cannot count as a
// hook. No start time is set: dtMs is the duration counted from Flick's default.
Flick Straight(float dy, int dtMs, float dx = 0) {
  Flick flick;
  flick.start = {240, 300};
  flick.end = {240 + dx, 300 + dy};
  flick.endMs = dtMs;
  flick.nowMs = dtMs;
  flick.maxX = std::max(flick.start.x, flick.end.x);
  flick.minX = std::min(flick.start.x, flick.end.x);
  return flick;
}

struct ForwardCase {
  float dy;
  int dtMs;
  float force;
};

// The expected values follow 160 + 400 * speed / 2.4, negated, with the speed held at 2.4 px/ms.
// For 120 px in 100 ms that is 160 + 200 = 360.
TEST(FlickLaunch, ForwardForceFollowsTheFingerSpeedUpTheScreen) {
  const ForwardCase cases[] = {
      {1, 1000, -160.17f},  // barely moving
      {120, 100, -360},     // 1.2 px/ms
      {240, 100, -560},     // 2.4 px/ms
      {800, 100, -560},     // faster still: no more force
      {36, 10, -360},       // released within 30 ms: counted as 30 ms
      {0, 500, -160},
  };
  for (const ForwardCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dy << " px in " << c.dtMs << " ms");
    const auto launch = FlickLaunch::Compute(Straight(c.dy, c.dtMs), kWidth, 0);
    ASSERT_TRUE(launch);
    EXPECT_NEAR(launch->force.z, c.force, 0.01f);
    EXPECT_EQ(launch->force.y, 0);
  }
}

TEST(FlickLaunch, TheThrowIsMeasuredToTheFrameThatThrowsNotToTheLift) {
  Flick flick = Straight(240, 100);
  // 240 px over 200 ms is 1.2 px/ms, hence -360; measured to the lift at 100 ms it would be 2.4
  // px/ms and -560.
  flick.nowMs = 200;
  EXPECT_NEAR(FlickLaunch::Compute(flick, kWidth, 0)->force.z, -360, 0.01f);
}

TEST(FlickLaunch, DownwardOrLongFlicksDoNotThrow) {
  EXPECT_FALSE(FlickLaunch::Compute(Straight(-5, 100), kWidth, 0));
  EXPECT_FALSE(FlickLaunch::Compute(Straight(300, 2000), kWidth, 0));
  EXPECT_TRUE(FlickLaunch::Compute(Straight(300, 1999), kWidth, 0));
}

TEST(FlickLaunch, AFlickMustRiseMoreThanItsLeastRise) {
  // 36 pixels of an 800-pixel-high screen; 72 on a 1600-pixel-high one.
  EXPECT_FALSE(FlickLaunch::Rises({0, 100}, {0, 136}, 800));
  EXPECT_TRUE(FlickLaunch::Rises({0, 100}, {0, 136.5f}, 800));
  EXPECT_FALSE(FlickLaunch::Rises({0, 100}, {0, 172}, 1600));
  // The finger moves 60 px here, more than the least rise, but downward: the sign counts, not the
  // distance.
  EXPECT_FALSE(FlickLaunch::Rises({0, 100}, {0, 40}, 800));
}

// The push is 24 times the sideways speed in px/ms, against the finger's x, and stops growing at 1
// px/ms. The spin has a fixed size and takes only its sign from the direction.
TEST(FlickLaunch, AStraightFlickPushesAcrossByItsSidewaysSpeedUpToTheLimit) {
  struct Case {
    float dx;
    float force;
    float spin;
  };
  const Case cases[] = {
      {10, -2.4f, -FlickLaunch::kNaturalSpin},  // 0.1 px/ms to the right
      {-10, 2.4f, FlickLaunch::kNaturalSpin},
      {150, -24, -FlickLaunch::kNaturalSpin},   // 1.5 px/ms: at the limit
      {-400, 24, FlickLaunch::kNaturalSpin},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dx);
    const auto launch = FlickLaunch::Compute(Straight(300, 100, c.dx), kWidth, 0.5f);
    EXPECT_NEAR(launch->force.x, c.force, 0.001f);
    EXPECT_FLOAT_EQ(launch->spin, c.spin);
  }
  EXPECT_FLOAT_EQ(FlickLaunch::Compute(Straight(300, 100), kWidth, 0.5f)->spin, 0.5f)
      << "straight up keeps the spin the ball had";
}

// A finger path from (200, 300) to (220, 600) in 100 ms whose x reaches `maxX` and `minX`.
Flick Bulging(float maxX, float minX) {
  Flick flick = Straight(300, 100);
  flick.start.x = 200;
  flick.end.x = 220;
  flick.maxX = maxX;
  flick.minX = minX;
  return flick;
}

TEST(FlickLaunch, ABulgeBeyondThresholdAndMarginsHooks) {
  // The midpoint is 210: a hook needs more than 56 beyond it and more than 32 beyond both ends.
  const auto right = FlickLaunch::Compute(Bulging(267, 200), kWidth, 0);
  // 267 is 57 beyond the midpoint and 47 beyond the further end, so both conditions hold by a
  // little. The spin is -(0.8 + 0.106875), and the force of -27.36 already passes the straight
  // flick's limit of 24.
  EXPECT_NEAR(right->spin, -(0.8f + 0.9f * 57 / kWidth), 1e-5f);
  EXPECT_NEAR(right->force.x, -48.0f * 57 / 100, 1e-4f);

  const auto left = FlickLaunch::Compute(Bulging(220, 153), kWidth, 0);
  EXPECT_NEAR(left->spin, 0.8f + 0.9f * 57 / kWidth, 1e-5f);
  EXPECT_NEAR(left->force.x, 48.0f * 57 / 100, 1e-4f);

  const auto both = FlickLaunch::Compute(Bulging(267, 153), kWidth, 0);
  EXPECT_LT(both->spin, 0) << "the right bulge is tested first";

  const auto slow = FlickLaunch::Compute(Bulging(600, 200), kWidth, 0);
  EXPECT_NEAR(slow->force.x, -48.0f * 390 / 100, 1e-3f) << "a hook's force has no limit";

  const auto shallow = FlickLaunch::Compute(Bulging(266, 200), kWidth, 0);
  EXPECT_FLOAT_EQ(shallow->spin, -FlickLaunch::kNaturalSpin) << "56 beyond is not enough";
  // Without a hook the straight rule applies to the ends alone: 20 px in 100 ms gives -4.8.
  EXPECT_NEAR(shallow->force.x, -24.0f * 20 / 100, 1e-4f);
}

TEST(FlickLaunch, TheBulgeScalesWithTheScreenWidth) {
  Flick flick = Bulging(267, 200);
  EXPECT_FLOAT_EQ(FlickLaunch::Compute(flick, 960, 0)->spin, -FlickLaunch::kNaturalSpin)
      << "on a screen twice as wide the threshold is 112";
  flick.maxX = 323;
  EXPECT_NEAR(FlickLaunch::Compute(flick, 960, 0)->spin, -(0.8f + 0.9f * 113 / 960), 1e-5f);
}

}  // namespace
}  // namespace bowling

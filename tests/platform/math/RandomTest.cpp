/*
 * Checks the ranges and repeatability of Random, whose static calls share one generator state.
 * Each test therefore seeds with InitState before drawing, which keeps its sequence independent of
 * the tests run earlier. Bounds are checked over many draws, since a single one would show little.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "MathTestUtil.h"
#include "platform/math/Random.h"

using namespace sv;

TEST(Random, SeededDrawsRepeat) {
  // Reseeds on each call and mixes kinds of draw, so the two lists match only if they all follow
  // from the seed.
  auto draws = [] {
    Random::InitState(1234);
    std::vector<float> values;
    for (int i = 0; i < 20; ++i) {
      values.push_back(Random::value());
      values.push_back(static_cast<float>(Random::Range(0, 100)));
      values.push_back(Random::insideUnitSphere().x);
    }
    return values;
  };
  EXPECT_EQ(draws(), draws());
  Random::InitState(1);
  const float first = Random::value();
  Random::InitState(2);
  EXPECT_NE(Random::value(), first);
}

TEST(Random, WholeNumbersExcludeTheTop) {
  Random::InitState(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    // Whole arguments choose the int overload, whose upper end is excluded, unlike the float one.
    const int n = Random::Range(3, 7);
    ASSERT_GE(n, 3);
    ASSERT_LT(n, 7);
    seen.insert(n);
  }
  EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
  EXPECT_EQ(Random::Range(5, 6), 5);
  EXPECT_EQ(Random::Range(5, 5), 5);
  // A reversed whole range returns its first argument; a reversed float range is still drawn from.
  EXPECT_EQ(Random::Range(9, 2), 9);
  // The span of 2^32 - 1 does not fit an int, so it has to be computed in a wider or unsigned
  // type.
  const int wide = Random::Range(INT_MIN, INT_MAX);
  EXPECT_LT(wide, INT_MAX);
}

TEST(Random, RealsStayWithinBothEnds) {
  Random::InitState(99);
  for (int i = 0; i < 2000; ++i) {
    const float f = Random::Range(-2.5f, 0.1f);
    ASSERT_GE(f, -2.5f);
    ASSERT_LE(f, 0.1f);
    const float v = Random::value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    const float reversed = Random::Range(4.0f, 1.0f);
    ASSERT_GE(reversed, 1.0f);
    ASSERT_LE(reversed, 4.0f);
  }
  EXPECT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
}

TEST(Random, GeometricDraws) {
  Random::InitState(5);
  for (int i = 0; i < 500; ++i) {
    ASSERT_LE(Random::insideUnitSphere().sqrMagnitude(), 1.0f);
    ASSERT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.0f);
    ASSERT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-5f);
    const Quaternion q = Random::rotation();
    ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
  }
}

TEST(Random, ColorHsvFollowsTheRanges) {
  Random::InitState(11);
  for (int i = 0; i < 200; ++i) {
    // Zero saturation makes the colour grey whatever the hue, so the channels equal the fixed
    // value of 0.5.
    const Color c = Random::ColorHSV(0, 1, 0, 0, 0.5f, 0.5f);
    ASSERT_NEAR(c.r, 0.5f, 1e-5f);
    ASSERT_NEAR(c.b, 0.5f, 1e-5f);
    ASSERT_EQ(c.a, 1.0f);
    const Color any = Random::ColorHSV();
    // Min with clear gives clear only if no channel is below 0; Max with white likewise rules out
    // channels above 1.
    ASSERT_EQ(Color::Min(any, Color::clear()), Color::clear());
    ASSERT_EQ(Color::Max(any, Color::white()), Color::white());
  }
}

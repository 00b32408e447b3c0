/*
 * Pins down the scalar helpers of Mathf with exact values, small tables and short simulated runs.
 * The tables stream their input after the expectation, so a failing row can be told from its
 * neighbours. Most cases sit at the edges: equal ends, negative input, ties, overshoot and numbers
 * that do not fit an int.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "platform/math/Mathf.h"

using namespace sv;

TEST(Mathf, SignAbsMinMaxClamp) {
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
  EXPECT_EQ(Mathf::Abs(-3), 3);
  EXPECT_EQ(Mathf::Abs(-2.5f), 2.5f);
  EXPECT_EQ(Mathf::Min({4.0f, -1.0f, 3.0f}), -1.0f);
  EXPECT_EQ(Mathf::Max({4, 9, 3}), 9);
  // An empty list yields 0. The type is spelled out because bare braces carry no element type to
  // deduce.
  EXPECT_EQ(Mathf::Min(std::initializer_list<int>{}), 0);
  EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
  EXPECT_EQ(Mathf::Clamp(-0.5f, 0.0f, 1.0f), 0.0f);
  EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
}

TEST(Mathf, LerpFamily) {
  EXPECT_EQ(Mathf::Lerp(2, 4, 0.5f), 3.0f);
  EXPECT_EQ(Mathf::Lerp(2, 4, 3), 4.0f);
  EXPECT_EQ(Mathf::LerpUnclamped(2, 4, 3), 8.0f);
  EXPECT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
  EXPECT_EQ(Mathf::InverseLerp(2, 4, 9), 1.0f);
  // Equal ends would divide by zero, so the answer is fixed at 0.
  EXPECT_EQ(Mathf::InverseLerp(2, 2, 9), 0.0f);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5.0f);
  // The curve is 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625, times the span of 10.
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.25f), 1.5625f);
  EXPECT_EQ(Mathf::SmoothStep(0, 10, 2), 10.0f);
  EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
  EXPECT_EQ(Mathf::MoveTowards(0, -10, 3), -3.0f);
  // Only 1 remains and the step is 3, so the result lands on the target instead of reaching 12.
  EXPECT_EQ(Mathf::MoveTowards(9, 10, 3), 10.0f);
}

TEST(Mathf, RepeatAndPingPongWrapNegatives) {
  // Repeat uses floor, not truncation, so negatives wrap upwards: -4.5 / 2 floors to -3, and -4.5
  // + 6 = 1.5. The length itself wraps to 0.
  const float cases[][3] = {// t, length, Repeat, PingPong
                            {0.5f, 2, 0.5f}, {2.5f, 2, 0.5f}, {-0.5f, 2, 1.5f}, {-4.5f, 2, 1.5f},
                            {4, 2, 0}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(Mathf::Repeat(c[0], c[1]), c[2]) << c[0];
  // The bounce has a period of twice the length: -3 wraps to 1 within 4, and 3 comes back down to
  // 2 - 1 = 1.
  const float bounces[][3] = {{0.5f, 2, 0.5f}, {3, 2, 1}, {4, 2, 0}, {-0.5f, 2, 0.5f},
                              {-3, 2, 1}, {5, 2, 1}};
  for (const auto& c : bounces) EXPECT_FLOAT_EQ(Mathf::PingPong(c[0], c[1]), c[2]) << c[0];
}

TEST(Mathf, AnglesWrap) {
  // The difference takes the short way round with its sign, and exactly half a turn stays +180.
  // From 0 to 190 is therefore -170.
  const float deltas[][3] = {{0, 90, 90}, {350, 10, 20}, {10, 350, -20}, {0, 180, 180},
                             {720, 30, 30}, {-10, 10, 20}, {0, 190, -170}};
  for (const auto& c : deltas) EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c[0], c[1]), c[2]) << c[0] << " " << c[1];
  // The result is start plus a share of the short difference and is not wrapped: 350 + 20 * 0.5 =
  // 360, not 0.
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360.0f);
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(10, 350, 0.5f), 0.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355.0f);
  // Once the step covers the remaining 20 degrees, the target comes back as given, 10 and not 370.
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 50), 10.0f);
}

TEST(Mathf, SmoothDampReachesTargetAndHonoursSpeedLimit) {
  float value = 0, velocity = 0;
  for (int frame = 0; frame < 240; ++frame) {
    // Velocity is passed by reference and carries the motion from frame to frame, so one variable
    // must serve the whole run. The 240 frames make 4 seconds, sixteen smoothing times.
    value = Mathf::SmoothDamp(value, 10, velocity, 0.25f, Mathf::Infinity, 1.0f / 60);
    ASSERT_LE(value, 10.0f);
  }
  EXPECT_NEAR(value, 10.0f, 1e-3f);
  EXPECT_NEAR(velocity, 0.0f, 1e-2f);

  value = 0;
  velocity = 0;
  for (int frame = 0; frame < 60; ++frame) {
    const float before = value;
    value = Mathf::SmoothDamp(value, 100, velocity, 0.1f, 5, 1.0f / 60);
    // A limit of 5 per second allows about 0.083 per frame; the small extra absorbs rounding.
    ASSERT_LE(value - before, 5.0f / 60 + 1e-4f);
  }
  // Backwards towards a lower target, and a zero time step that changes nothing.
  velocity = 0;
  value = Mathf::SmoothDamp(5, -5, velocity, 0.2f, Mathf::Infinity, 0.1f);
  EXPECT_LT(value, 5.0f);
  EXPECT_GT(value, -5.0f);
  EXPECT_EQ(Mathf::SmoothDamp(5, -5, velocity, 0.2f, Mathf::Infinity, 0), 5.0f);
}

TEST(Mathf, RoundingHalvesToEven) {
  // Ties go to the even neighbour, so 1.5 and 2.5 both give 2. A negative zero from -0.5 would
  // still compare equal to 0.
  const float halves[][2] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {3.5f, 4}, {-0.5f, 0},
                             {-1.5f, -2}, {-2.5f, -2}, {2.4f, 2}, {2.6f, 3}, {-2.6f, -3}};
  for (const auto& c : halves) {
    EXPECT_EQ(Mathf::RoundToInt(c[0]), static_cast<int>(c[1])) << c[0];
    EXPECT_EQ(Mathf::Round(c[0]), c[1]) << c[0];
  }
  EXPECT_EQ(Mathf::FloorToInt(-1.5f), -2);
  EXPECT_EQ(Mathf::CeilToInt(-1.5f), -1);
  EXPECT_EQ(Mathf::CeilToInt(1.01f), 2);
  // A plain cast of these values to int is undefined in C++, so the results are fixed: too large
  // saturates, NaN gives INT_MIN.
  EXPECT_EQ(Mathf::FloorToInt(1e20f), INT_MAX);
  EXPECT_EQ(Mathf::RoundToInt(NAN), INT_MIN);
}

TEST(Mathf, Approximately) {
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
  // The tolerance grows with the operands: 0.5 is negligible beside a million, while 1e-30 is not
  // negligible beside zero.
  EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
  EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
  EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
  EXPECT_TRUE(Mathf::Approximately(0.1f + 0.2f, 0.3f));
}

TEST(Mathf, PowersOfTwo) {
  EXPECT_TRUE(Mathf::IsPowerOfTwo(1));
  EXPECT_TRUE(Mathf::IsPowerOfTwo(1024));
  EXPECT_FALSE(Mathf::IsPowerOfTwo(0));
  EXPECT_FALSE(Mathf::IsPowerOfTwo(12));
  EXPECT_FALSE(Mathf::IsPowerOfTwo(-8));
  // Ties go up: 6 lies midway between 4 and 8 and gives 8. Otherwise the nearer wins, so 90 gives
  // 64 (26 away) and not 128 (38 away).
  const int closest[][2] = {{0, 0}, {1, 1}, {3, 4}, {5, 4}, {6, 8}, {12, 16}, {100, 128}, {90, 64}};
  for (const auto& c : closest) EXPECT_EQ(Mathf::ClosestPowerOfTwo(c[0]), c[1]) << c[0];
}

TEST(Mathf, PerlinNoiseIsSmoothBoundedAndRepeatable) {
  // Starting at the opposite ends of the range lets the samples pull both inwards; the checks
  // after the loop then show that the noise really varies.
  float low = 1, high = 0;
  for (int i = 0; i < 400; ++i) {
    const float x = i * 0.173f - 20, y = i * 0.071f + 3;
    const float n = Mathf::PerlinNoise(x, y);
    ASSERT_GE(n, 0.0f);
    ASSERT_LE(n, 1.0f);
    ASSERT_EQ(n, Mathf::PerlinNoise(x, y));
    ASSERT_NEAR(n, Mathf::PerlinNoise(x + 0.001f, y), 0.01f);
    low = std::min(low, n);
    high = std::max(high, n);
  }
  EXPECT_LT(low, 0.35f);
  EXPECT_GT(high, 0.65f);
  // Gradient noise vanishes at whole-number lattice points, which leaves the middle of the range.
  EXPECT_FLOAT_EQ(Mathf::PerlinNoise(3, 7), 0.5f);
  // These coordinates lie beyond the range of int. The comparison would also fail on NaN.
  EXPECT_GE(Mathf::PerlinNoise(3e9f, -3e9f), 0.0f);
}

TEST(Mathf, ConstantsAndTrig) {
  EXPECT_FLOAT_EQ(180 * Mathf::Deg2Rad, Mathf::PI);
  EXPECT_FLOAT_EQ(Mathf::PI * Mathf::Rad2Deg, 180.0f);
  EXPECT_GT(Mathf::Epsilon, 0.0f);
  EXPECT_TRUE(std::isinf(Mathf::Infinity));
  EXPECT_FLOAT_EQ(Mathf::Atan2(1, 1), Mathf::PI / 4);
  EXPECT_FLOAT_EQ(Mathf::Log(8, 2), 3.0f);
}

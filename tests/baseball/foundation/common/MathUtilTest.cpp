/*
 * Checks MathUtil's degree-based trigonometry, angle wrapping, weighted picks, cone directions and
 * 2D segment geometry against hand-worked values. The random tests seed the shared sv::Random
 * generator first, so their draws repeat from run to run and do not depend on the order of the
 * tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "baseball/foundation/common/MathUtil.h"
#include "platform/math/Random.h"

namespace baseball {
namespace {

using sv::Vector2;
using sv::Vector3;

TEST(MathUtilAngles, DegreesAndClamping) {
  EXPECT_NEAR(MathUtil::Cos(60), 0.5f, 1e-6);
  EXPECT_NEAR(MathUtil::Sin(30), 0.5f, 1e-6);
  EXPECT_NEAR(MathUtil::Atan2(1, 1), 45, 1e-4);
  // Half turns keep their sign: 540 less one turn is 180 and -540 plus one turn is -180, so both
  // ends of the range can come back.
  EXPECT_FLOAT_EQ(MathUtil::ClampAngleInPI(540), 180);
  EXPECT_FLOAT_EQ(MathUtil::ClampAngleInPI(-190), 170);
  EXPECT_FLOAT_EQ(MathUtil::ClampAngleInPI(190), -170);
  EXPECT_FLOAT_EQ(MathUtil::ClampAngleInPI(-540), -180);
  EXPECT_FLOAT_EQ(MathUtil::ClampAngleInPI(720), 0);
  float a = 1, b = 2;
  MathUtil::Swap(a, b);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 1);
}

TEST(MathUtilAngles, RotationAndAngleAboutAnAxis) {
  const Vector3 turned = MathUtil::RotateOnUp({2, 0, 0}, 90);
  EXPECT_NEAR(turned.x, 0, 1e-6);
  EXPECT_NEAR(turned.z, 1, 1e-6);  // normalised
  // The parts along the axis do not count; the sign follows axis . (a' x b').
  EXPECT_NEAR(MathUtil::AngleAroundAxis({1, 5, 0}, {0, -3, 1}, Vector3::up()), -90, 1e-3);
  EXPECT_NEAR(MathUtil::AngleAroundAxis({0, 0, 1}, {1, 0, 0}, Vector3::up()), 90, 1e-3);
}

// Re-seeding gives the test the draw the pick will make.
float NextDraw(uint32_t seed) {
  sv::Random::InitState(seed);
  const float u = sv::Random::value();
  // Seeding again rewinds the generator, so the caller's next draw is u once more.
  sv::Random::InitState(seed);
  return u;
}

TEST(MathUtilRandom, WeightedPickFollowsTheRunningSum) {
  int missed = 0;
  for (uint32_t seed = 1; seed <= 400; ++seed) {
    const float u = NextDraw(seed);
    // The running sums are 0.5 and 0.9, so a draw of 0.7 gives index 1, while 0.95 passes both and
    // gives -1.
    const int expected = u < 0.5f ? 0 : u < 0.9f ? 1 : -1;
    missed += expected == -1;
    EXPECT_EQ(MathUtil::getRandomByProbability({0.5f, 0.4f}), expected) << u;
    // The pick above used up the draw, so the generator is rewound for the second list.
    NextDraw(seed);
    EXPECT_EQ(MathUtil::getRandomByProbability({0.5f, 0.5f}), u < 0.5f ? 0 : 1) << u;
  }
  EXPECT_GT(missed, 0);  // some draws fell above 0.9 and found no index
  EXPECT_EQ(MathUtil::getRandomByProbability({}), -1);
  EXPECT_FALSE(MathUtil::IndependentProbability(0));
}

TEST(MathUtilRandom, ConeDirectionsStayInsideTheCone) {
  sv::Random::InitState(7);
  const Vector3 start{1, 2, 3};
  // Directions along z, along x, in the x-y plane (no plane point by the three-way rule) and
  // along y.
  const std::vector<Vector3> dirs = {{0, 0, 1}, {1, 0, 0}, {0.6f, 0.8f, 0}, {0, 1, 0}};
  const float h = 10, r = 2;
  // The half-angle is atan(2 / 10), about 11.31 degrees; 57.29578 turns radians into degrees and
  // the small extra absorbs rounding.
  const float maxAngle = std::atan2(r, h) * 57.29578f + 1e-3f;
  for (const Vector3& dir : dirs) {
    for (int i = 0; i < 50; ++i) {
      const Vector3 out = MathUtil::GetRandomDirInCone(start, dir, h, r);
      EXPECT_NEAR(out.magnitude(), 1, 1e-4);
      EXPECT_LE(Vector3::Angle(out, dir), maxAngle);
    }
  }
  const Vector3 home = MathUtil::GetRandomDirInCone(start, start, r);
  EXPECT_TRUE(home == (Vector3::zero() - start).normalized());
}

TEST(MathUtilSegments, IntersectionsAndQuadrangles) {
  Vector2 at;
  EXPECT_TRUE(MathUtil::LineIntersection2D({0, 0}, {2, 2}, {0, 2}, {2, 0}, at));
  EXPECT_NEAR(at.x, 1, 1e-6);
  EXPECT_NEAR(at.y, 1, 1e-6);
  EXPECT_TRUE(MathUtil::LineIntersect2D({0, 0}, {1, 0}, {1, -1}, {1, 1}));   // touching
  EXPECT_FALSE(MathUtil::LineIntersect2D({0, 0}, {1, 0}, {2, -1}, {2, 1}));  // short of it
  EXPECT_FALSE(MathUtil::LineIntersect2D({0, 0}, {2, 0}, {1, 0}, {3, 0}));   // collinear
  EXPECT_FLOAT_EQ(MathUtil::Cross(1, 0, 0, 1), 1);
  // The result here is the cross product, twice the real area of 0.5, while triangleArea below
  // gives the true 4 * 3 / 2 = 6.
  EXPECT_FLOAT_EQ(MathUtil::area({0, 0}, {1, 0}, {0, 1}), 1);
  EXPECT_FLOAT_EQ(MathUtil::triangleArea({0, 0}, {4, 0}, {0, 3}), 6);

  const std::array<Vector2, 4> square = {Vector2{0, 0}, Vector2{4, 0}, Vector2{4, 4},
                                         Vector2{0, 4}};
  EXPECT_TRUE(MathUtil::pInQuadrangle(square, {1, 2}));
  // A point on the edge counts as inside.
  EXPECT_TRUE(MathUtil::pInQuadrangle(square, {4, 2}));
  EXPECT_FALSE(MathUtil::pInQuadrangle(square, {5, 2}));
}

}  // namespace
}  // namespace baseball

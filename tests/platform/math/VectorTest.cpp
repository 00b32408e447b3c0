/*
 * Checks vector arithmetic, directions, angles and interpolation, mainly on Vector3 with spot
 * checks of Vector2 and Vector4. Vector equality has a small tolerance, so EXPECT_EQ already
 * forgives slight rounding, and Near is kept for trigonometric or simulated results. Several cases
 * fix what a zero-length vector gives, where plain formulas would divide by zero.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "MathTestUtil.h"

using namespace sv;

TEST(Vector, ArithmeticAndIndexing) {
  Vector3 v(1, 2, 3);
  EXPECT_EQ(v + Vector3(1, 1, 1), Vector3(2, 3, 4));
  EXPECT_EQ(v - Vector3(1, 1, 1), Vector3(0, 1, 2));
  EXPECT_EQ(v * 2.0f, Vector3(2, 4, 6));
  EXPECT_EQ(2.0f * v, Vector3(2, 4, 6));
  EXPECT_EQ(v / 2.0f, Vector3(0.5f, 1, 1.5f));
  EXPECT_EQ(-v, Vector3(-1, -2, -3));
  v += Vector3(1, 0, 0);
  v *= 2.0f;
  // The compound operators ran in order: (1, 2, 3) became (2, 2, 3), then doubled.
  EXPECT_EQ(v, Vector3(4, 4, 6));
  v[2] = 9;
  EXPECT_EQ(v[0] + v[1] + v[2], 17.0f);
  // Indexing is checked at both ends, so 3 throws here and -1 throws below.
  EXPECT_THROW(v[3], std::out_of_range);
  EXPECT_THROW(Vector2()[-1], std::out_of_range);
  EXPECT_EQ(Vector4(1, 2, 3, 4)[3], 4.0f);
  EXPECT_EQ(Vector3(1, 2).z, 0.0f);
}

TEST(Vector, EqualityIsApproximate) {
  // The tolerance must lie between these cases: a gap of 0.000007 counts as equal, 0.0001 does
  // not.
  EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1, 2, 3.000005f));
  EXPECT_TRUE(Vector3(1, 2, 3) != Vector3(1, 2, 3.0001f));
  EXPECT_TRUE(Vector2(0, 0) == Vector2(0.000007f, 0));
  EXPECT_TRUE(Vector4(0, 0, 0, 1) != Vector4(0, 0, 0, 1.0001f));
}

TEST(Vector, NamedDirections) {
  EXPECT_EQ(Vector3::one(), Vector3(1, 1, 1));
  EXPECT_EQ(Vector3::zero(), Vector3());
  EXPECT_EQ(Vector3::forward(), -Vector3::back());
  EXPECT_EQ(Vector3::right(), -Vector3::left());
  EXPECT_EQ(Vector3::up(), -Vector3::down());
  EXPECT_EQ(Vector2::up(), Vector2(0, 1));
  EXPECT_EQ(Vector2::right(), -Vector2::left());
  EXPECT_EQ(Vector4::one(), Vector4(1, 1, 1, 1));
}

TEST(Vector, ConvertsBetweenTwoAndThreeDimensions) {
  // Both conversions are implicit: going to two dimensions drops z, and coming back fills it with
  // 0.
  const Vector2 flat = Vector3(1, 2, 3);
  EXPECT_EQ(flat, Vector2(1, 2));
  const Vector3 raised = Vector2(4, 5);
  EXPECT_EQ(raised, Vector3(4, 5, 0));
  EXPECT_EQ(Vector4(Vector3(1, 2, 3), 1).xyz(), Vector3(1, 2, 3));
}

TEST(Vector, LengthAndNormalize) {
  EXPECT_FLOAT_EQ(Vector3(3, 4, 0).magnitude(), 5.0f);
  EXPECT_FLOAT_EQ(Vector2(3, 4).sqrMagnitude(), 25.0f);
  EXPECT_EQ(Vector3(0, 0, 10).normalized(), Vector3::forward());
  // Too short to give a reliable direction, so the result is zero and not a unit vector.
  EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero());
  Vector2 v(0, -3);
  v.Normalize();
  EXPECT_EQ(v, Vector2::down());
  // The difference is (0, 3, 4), hence 5.
  EXPECT_FLOAT_EQ(Vector3::Distance({1, 1, 1}, {1, 4, 5}), 5.0f);
  EXPECT_FLOAT_EQ(Vector3::Dot({1, 2, 3}, {4, -5, 6}), 12.0f);
}

TEST(Vector, Angles) {
  EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::forward(), Vector3::right()), 90.0f);
  EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::forward(), Vector3::back()), 180.0f);
  EXPECT_FLOAT_EQ(Vector3::Angle(Vector3(1, 1, 0), Vector3::right()), 45.0f);
  // A zero vector has no direction, so the angle is defined as 0 and not left as NaN.
  EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::right()), 0.0f);
  // The sign comes from the cross product measured against the axis: forward x right points along
  // up, so this turn is positive and the one to the left is negative.
  EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f);
  EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90.0f);
  // In the plane, counter-clockwise is positive.
  EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f);
  EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f);
}

TEST(Vector, ProjectReflectScaleMinMax) {
  // The target need not be unit length: dot 8 over squared length 4 gives 2, times (0, 2, 0).
  EXPECT_EQ(Vector3::Project({3, 4, 5}, {0, 2, 0}), Vector3(0, 4, 0));
  EXPECT_EQ(Vector3::Project({3, 4, 5}, Vector3::zero()), Vector3::zero());
  EXPECT_EQ(Vector3::ProjectOnPlane({3, 4, 5}, Vector3::up()), Vector3(3, 0, 5));
  // The part along the normal is flipped: dot is -1, so twice the normal is added and y goes from
  // -1 to 1.
  EXPECT_EQ(Vector3::Reflect({1, -1, 0}, Vector3::up()), Vector3(1, 1, 0));
  EXPECT_EQ(Vector2::Reflect({1, -1}, Vector2::up()), Vector2(1, 1));
  EXPECT_EQ(Vector3::Scale({1, 2, 3}, {2, 3, 4}), Vector3(2, 6, 12));
  EXPECT_EQ(Vector3::Min({1, 5, 3}, {2, 3, 4}), Vector3(1, 3, 3));
  EXPECT_EQ(Vector3::Max({1, 5, 3}, {2, 3, 4}), Vector3(2, 5, 4));
  // Only longer vectors are cut; the shorter one below keeps its length.
  EXPECT_EQ(Vector3::ClampMagnitude({0, 10, 0}, 2), Vector3(0, 2, 0));
  EXPECT_EQ(Vector3::ClampMagnitude({0, 1, 0}, 2), Vector3(0, 1, 0));
}

TEST(Vector, LerpAndMoveTowards) {
  EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {10, 20, 30}, 0.5f), Vector3(5, 10, 15));
  // Weights outside 0..1 stop at the ends; LerpUnclamped carries on past them.
  EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {10, 20, 30}, 2.0f), Vector3(10, 20, 30));
  EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {10, 20, 30}, -1.0f), Vector3::zero());
  EXPECT_EQ(Vector3::LerpUnclamped({0, 0, 0}, {10, 0, 0}, 2.0f), Vector3(20, 0, 0));
  EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, 3), Vector3(0, 0, 3));
  EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, 30), Vector3(0, 0, 10));
  // Start and target coincide, so there is no direction to step along and no distance to divide
  // by.
  EXPECT_EQ(Vector2::MoveTowards({1, 1}, {1, 1}, 0), Vector2(1, 1));
}

TEST(Vector, SlerpTurnsDirectionAndBlendsLength) {
  EXPECT_TRUE(Near(Vector3::Slerp(Vector3::forward(), Vector3::right(), 0.5f),
                   Vector3(1, 0, 1).normalized()));
  // Direction and length are blended separately: halfway turns 45 degrees while the length goes
  // from 1 and 3 to 2.
  EXPECT_TRUE(Near(Vector3::Slerp(Vector3::forward(), Vector3::right() * 3.0f, 0.5f),
                   Vector3(1, 0, 1).normalized() * 2.0f));
  EXPECT_TRUE(Near(Vector3::Slerp(Vector3::forward(), Vector3::right(), 7), Vector3::right()));
  // Opposite directions share no single plane to turn in, so the test asks only for unit length
  // and a right angle to the start, not a particular vector.
  const Vector3 half = Vector3::Slerp(Vector3::forward(), Vector3::back(), 0.5f);
  EXPECT_NEAR(half.magnitude(), 1.0f, 1e-4f);
  EXPECT_NEAR(Vector3::Dot(half, Vector3::forward()), 0.0f, 1e-4f);
  EXPECT_TRUE(Near(Vector3::Slerp(Vector3::zero(), Vector3::up(), 0.5f), Vector3(0, 0.5f, 0)));
}

TEST(Vector, SmoothDampReachesTheTargetWithoutOvershoot) {
  Vector3 position, velocity;
  // The target is 5 away from the origin. The dot product with its direction measures progress
  // along that line, so exceeding 5 would be overshoot.
  const Vector3 target(3, 0, -4);
  for (int frame = 0; frame < 300; ++frame) {
    // Velocity is updated by the call and must be kept between frames. The 300 frames cover 5
    // seconds, many times the smoothing time of 0.3.
    position = Vector3::SmoothDamp(position, target, velocity, 0.3f, Mathf::Infinity, 1.0f / 60);
    ASSERT_LE(Vector3::Dot(position, target.normalized()), 5.0f + 1e-4f);
  }
  EXPECT_TRUE(Near(position, target, 1e-3f));
  // A speed limit caps each step by length.
  Vector2 start, speed;
  const Vector2 next = Vector2::SmoothDamp(start, {100, 0}, speed, 0.1f, 2, 0.5f);
  // At most 2 per second over half a second is a step of 1, although the target is 100 away.
  EXPECT_LE(next.magnitude(), 2.0f * 0.5f + 1e-3f);
  // No time passing moves nothing.
  EXPECT_EQ(Vector3::SmoothDamp(Vector3::zero(), target, velocity, 0.3f, 10, 0), Vector3::zero());
}

/*
 * Exercises building, combining, inverting and interpolating rotations, mostly by turning a known
 * direction and seeing where it lands. Quaternion equality accepts either sign of the same
 * rotation, so EXPECT_EQ compares orientations and not raw components. Degenerate input such as
 * zero axes, zero vectors and opposite directions has a fixed answer that callers can rely on.
 */
#include <gtest/gtest.h>

#include "MathTestUtil.h"
#include "platform/log/Debug.h"

using namespace sv;

TEST(Quaternion, IdentityAndComposition) {
  EXPECT_EQ(Quaternion(), Quaternion::identity());
  EXPECT_EQ(Quaternion::identity() * Vector3(1, 2, 3), Vector3(1, 2, 3));
  const Quaternion yaw = Quaternion::AngleAxis(90, Vector3::up());
  const Quaternion pitch = Quaternion::AngleAxis(90, Vector3::right());
  // a * b applies b first.
  EXPECT_TRUE(Near((yaw * pitch) * Vector3::forward(), yaw * (pitch * Vector3::forward())));
  // Pitch first takes forward to down, which the yaw about up leaves alone. In the other order
  // below, yaw takes forward to right, which the pitch leaves alone.
  EXPECT_TRUE(Near((yaw * pitch) * Vector3::forward(), Vector3::down()));
  EXPECT_TRUE(Near((pitch * yaw) * Vector3::forward(), Vector3::right()));
  // q and -q are the same rotation.
  EXPECT_EQ(yaw, Quaternion(-yaw.x, -yaw.y, -yaw.z, -yaw.w));
  EXPECT_FALSE(yaw == pitch);
}

TEST(Quaternion, InverseUndoes) {
  const Quaternion q = Quaternion::Euler(10, 200, -35);
  EXPECT_EQ(q * Quaternion::Inverse(q), Quaternion::identity());
  EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)), Vector3(1, 2, 3)));
}

TEST(Quaternion, AngleAxisRoundTrip) {
  float angle = 0;
  Vector3 axis;
  // The axis has length 2 and comes back as a unit vector, so it is normalised on the way in.
  Quaternion::AngleAxis(70, Vector3(0, 2, 0)).ToAngleAxis(angle, axis);
  EXPECT_NEAR(angle, 70.0f, 1e-3f);
  EXPECT_TRUE(Near(axis, Vector3::up()));
  // A negative angle is reported as a positive one about the flipped axis.
  Quaternion::AngleAxis(-70, Vector3::up()).ToAngleAxis(angle, axis);
  EXPECT_NEAR(angle, 70.0f, 1e-3f);
  EXPECT_TRUE(Near(axis, Vector3::down()));
  // With w negative the angle is not reduced to the short way: 2 * acos(-0.866) = 300 degrees.
  Quaternion(0, -0.5f, 0, -0.8660254f).ToAngleAxis(angle, axis);
  EXPECT_NEAR(angle, 300.0f, 1e-3f);
  EXPECT_TRUE(Near(axis, Vector3::down()));
  // No turn has no axis of its own, so right is reported to keep the output a unit vector.
  Quaternion::identity().ToAngleAxis(angle, axis);
  EXPECT_EQ(angle, 0.0f);
  EXPECT_EQ(axis, Vector3::right());
  EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::zero()), Quaternion::identity());
}

TEST(Quaternion, FromToRotation) {
  // Inputs need not be unit length. For opposite pairs the cross product is zero and gives no
  // axis, so another perpendicular one has to be found; three axes are tried because a single
  // fixed choice could be parallel to the input.
  const Vector3 pairs[][2] = {{{1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {1, 1, 0}},
                              {{0, 0, 1}, {0, 0, -1}}, {{1, 0, 0}, {-3, 0, 0}},
                              {{0, 1, 0}, {0, -1, 0}}, {{2, 3, 4}, {2, 3, 4}}};
  for (const auto& pair : pairs) {
    EXPECT_TRUE(Near(Quaternion::FromToRotation(pair[0], pair[1]) * pair[0].normalized(),
                     pair[1].normalized()))
        << pair[0] << " -> " << pair[1];
  }
  EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()), Quaternion::identity());
}

TEST(Quaternion, LookRotationEdgeCases) {
  // Clearing first keeps a line logged earlier from satisfying the check below.
  Debug::ClearLines();
  EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
  EXPECT_TRUE(Debug::Contains("Look rotation viewing vector is zero"));
  // Looking straight up with world up still turns forward onto the direction.
  EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up()));
  EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::down()) * Vector3::forward(), Vector3::down()));
}

TEST(Quaternion, InterpolationTakesTheShortArc) {
  const Quaternion a = Quaternion::Euler(0, 10, 0), b = Quaternion::Euler(0, 350, 0);
  // From 10 to 350 the short way is 20 degrees through 0, so the midpoint is identity and not 180.
  EXPECT_EQ(Quaternion::Slerp(a, b, 0.5f), Quaternion::identity());
  EXPECT_EQ(Quaternion::Lerp(a, b, 0.5f), Quaternion::identity());
  EXPECT_EQ(Quaternion::Slerp(Quaternion::identity(), Quaternion::Euler(0, 90, 0), 0.5f),
            Quaternion::Euler(0, 45, 0));
  // The weight is clamped to 0..1 here, whereas SlerpUnclamped below carries on: 20 * 2 = 40
  // degrees.
  EXPECT_EQ(Quaternion::Slerp(a, b, 3), b);
  EXPECT_EQ(Quaternion::Lerp(a, b, -1), a);
  EXPECT_EQ(Quaternion::SlerpUnclamped(Quaternion::identity(), Quaternion::Euler(0, 20, 0), 2),
            Quaternion::Euler(0, 40, 0));
}

TEST(Quaternion, AngleDotAndRotateTowards) {
  const Quaternion from = Quaternion::identity(), to = Quaternion::Euler(0, 90, 0);
  EXPECT_NEAR(Quaternion::Angle(from, to), 90.0f, 1e-3f);
  EXPECT_NEAR(Quaternion::Angle(to, Quaternion(-to.x, -to.y, -to.z, -to.w)), 0.0f, 1e-3f);
  EXPECT_FLOAT_EQ(Quaternion::Dot(from, from), 1.0f);
  EXPECT_EQ(Quaternion::RotateTowards(from, to, 30), Quaternion::Euler(0, 30, 0));
  EXPECT_EQ(Quaternion::RotateTowards(from, to, 500), to);
  // Equal rotations leave an angle of zero, which must not end up as a divisor.
  EXPECT_EQ(Quaternion::RotateTowards(to, to, 5), to);
}

TEST(Quaternion, Normalize) {
  EXPECT_EQ(Quaternion::Normalize({0, 0, 0, 2}), Quaternion::identity());
  // Zero length has no direction to keep, so it falls back to identity.
  EXPECT_EQ(Quaternion::Normalize({0, 0, 0, 0}), Quaternion::identity());
  Quaternion q(0, 3, 0, 4);
  q.Normalize();
  // The length is 5, from 3 and 4, so the parts become 3/5 and 4/5.
  EXPECT_FLOAT_EQ(q.y, 0.6f);
  EXPECT_FLOAT_EQ(q.w, 0.8f);
}

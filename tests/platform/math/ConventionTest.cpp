#include <gtest/gtest.h>

#include "MathTestUtil.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"

using namespace sv;

namespace {

struct AxisTurn {
  Vector3 axis;
  float degrees;
  Vector3 input;
  Vector3 expected;
};

// The left-handed frame every game assumes: x right, y up, z forward.
const AxisTurn kTurns[] = {
    {Vector3::up(), 90, Vector3::forward(), Vector3::right()},
    {Vector3::right(), 90, Vector3::up(), Vector3::forward()},
    {Vector3::forward(), 90, Vector3::right(), Vector3::up()},
    {Vector3::up(), -90, Vector3::forward(), Vector3::left()},
    {Vector3::right(), 90, Vector3::forward(), Vector3::down()},
    {Vector3::up(), 180, Vector3::forward(), Vector3::back()},
    {Vector3::forward(), 90, Vector3::up(), Vector3::left()},
    {Vector3(1, 1, 1), 120, Vector3::right(), Vector3::up()},
};

}  // namespace

TEST(Convention, AngleAxisTurnsByTheLeftHandRule) {
  for (const AxisTurn& turn : kTurns) {
    const Quaternion q = Quaternion::AngleAxis(turn.degrees, turn.axis);
    EXPECT_TRUE(Near(q * turn.input, turn.expected)) << turn.axis << " by " << turn.degrees;
    EXPECT_TRUE(Near(Matrix4x4::Rotate(q).MultiplyVector(turn.input), turn.expected));
  }
}

TEST(Convention, CrossOfRightAndUpIsForward) {
  EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
  EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
  EXPECT_EQ(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up());
}

TEST(Convention, EulerAppliesZThenXThenY) {
  const float cases[][3] = {{30, 0, 0}, {0, 45, 0}, {0, 0, 60}, {30, 45, 60}, {-20, 170, 95},
                            {80, -30, 10}};
  for (const auto& e : cases) {
    const Quaternion expected = Quaternion::AngleAxis(e[1], Vector3::up()) *
                                Quaternion::AngleAxis(e[0], Vector3::right()) *
                                Quaternion::AngleAxis(e[2], Vector3::forward());
    EXPECT_EQ(Quaternion::Euler(e[0], e[1], e[2]), expected);
    EXPECT_EQ(Quaternion::Euler(Vector3(e[0], e[1], e[2])), expected);
  }
  // The roll about z comes first: up rolls onto left, and the yaw then turns left onto forward.
  EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 90) * Vector3::up(), Vector3::forward()));
  // The pitch comes before the yaw: forward pitches down, and the yaw leaves down alone.
  EXPECT_TRUE(Near(Quaternion::Euler(90, 90, 0) * Vector3::forward(), Vector3::down()));
}

TEST(Convention, EulerAnglesRoundTripAwayFromGimbalLock) {
  const Vector3 cases[] = {{0, 0, 0},    {10, 20, 30},   {350, 5, 0},   {45, 270, 180},
                           {300, 120, 359}, {85, 10, 20}, {0, 180, 0}, {275, 0, 90}};
  for (const Vector3& euler : cases) {
    const Vector3 back = Quaternion::Euler(euler).eulerAngles();
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.0f);
      EXPECT_LT(back[i], 360.0f);
    }
    EXPECT_TRUE(Near(back, euler, 2e-3f)) << euler;
  }
  // A negative or large input comes back wrapped into [0, 360).
  EXPECT_TRUE(Near(Quaternion::Euler(-30, 400, -90).eulerAngles(), Vector3(330, 40, 270), 2e-3f));
}

TEST(Convention, EulerAnglesAtGimbalLockStillRebuildTheRotation) {
  for (float pitch : {90.0f, -90.0f}) {
    const Quaternion q = Quaternion::Euler(pitch, 30, 40);
    EXPECT_EQ(Quaternion::Euler(q.eulerAngles()), q) << pitch;
  }
}

TEST(Convention, LookRotationTurnsForwardOntoTheDirectionAndKeepsUp) {
  const Vector3 directions[] = {{1, 0, 0}, {0, 0, -1}, {1, 1, 1}, {-2, 0.5f, 3}, {0, -1, 0.01f}};
  for (const Vector3& direction : directions) {
    const Quaternion q = Quaternion::LookRotation(direction);
    EXPECT_TRUE(Near(q * Vector3::forward(), direction.normalized())) << direction;
    const Vector3 up = q * Vector3::up();
    // The rotated up stays in the vertical plane through the direction, on the upper side.
    EXPECT_NEAR(Vector3::Dot(q * Vector3::right(), Vector3::up()), 0.0f, 1e-4f) << direction;
    EXPECT_GE(up.y, 0.0f) << direction;
  }
  EXPECT_EQ(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0, 90, 0));
  EXPECT_EQ(Quaternion::LookRotation(Vector3::forward(), Vector3::right()),
            Quaternion::Euler(0, 0, -90));
}

TEST(Convention, TrsAgreesWithQuaternionTimesVector) {
  const Quaternion r = Quaternion::Euler(20, -70, 35);
  const Vector3 t(1, -2, 5), s(2, 0.5f, 3), p(0.3f, 4, -1);
  const Matrix4x4 trs = Matrix4x4::TRS(t, r, s);
  EXPECT_TRUE(Near(trs.MultiplyPoint3x4(p), t + r * Vector3::Scale(s, p)));
  EXPECT_TRUE(Near(trs.MultiplyPoint(p), t + r * Vector3::Scale(s, p)));
  EXPECT_TRUE(Near(trs.MultiplyVector(p), r * Vector3::Scale(s, p)));
  EXPECT_TRUE(NearMatrix(trs, Matrix4x4::Translate(t) * Matrix4x4::Rotate(r) * Matrix4x4::Scale(s)));
}

TEST(Convention, PerspectiveSeesAlongPlusZInGlClipSpace) {
  const Matrix4x4 projection = Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 100);
  // Camera at (0, 1, -10) looking along +z; view = inverse of its placement.
  const Matrix4x4 view =
      Matrix4x4::TRS(Vector3(0, 1, -10), Quaternion::identity(), Vector3::one()).inverse();
  const Matrix4x4 viewProjection = projection * view;

  const Vector4 ahead = viewProjection * Vector4(Vector3(0, 1, 0), 1);
  EXPECT_NEAR(ahead.w, 10.0f, 1e-4f);
  const Vector3 ndc = viewProjection.MultiplyPoint(Vector3(0, 1, 0));
  EXPECT_TRUE(Near(Vector2(ndc), Vector2::zero()));
  EXPECT_GT(ndc.z, -1.0f);
  EXPECT_LT(ndc.z, 1.0f);
  // Near and far planes land on -1 and 1; behind the camera w goes negative.
  EXPECT_NEAR(projection.MultiplyPoint(Vector3(0, 0, 0.3f)).z, -1.0f, 1e-4f);
  EXPECT_NEAR(projection.MultiplyPoint(Vector3(0, 0, 100)).z, 1.0f, 1e-3f);
  EXPECT_LT((viewProjection * Vector4(Vector3(0, 1, -20), 1)).w, 0.0f);
  // Right and up in the world stay right and up on screen; the top edge of the view is y = 1.
  EXPECT_GT(viewProjection.MultiplyPoint(Vector3(1, 1, 0)).x, 0.0f);
  const float top = std::tan(30.0f * Mathf::Deg2Rad) * 10.0f;
  EXPECT_NEAR(viewProjection.MultiplyPoint(Vector3(0, 1 + top, 0)).y, 1.0f, 1e-4f);
}

TEST(Convention, OrthoMapsTheBoxOntoTheClipCube) {
  const Matrix4x4 ortho = Matrix4x4::Ortho(-4, 4, -3, 3, 0.5f, 50);
  EXPECT_TRUE(Near(ortho.MultiplyPoint(Vector3(-4, -3, 0.5f)), Vector3(-1, -1, -1)));
  EXPECT_TRUE(Near(ortho.MultiplyPoint(Vector3(4, 3, 50)), Vector3(1, 1, 1)));
}

TEST(Convention, LookAtPlacesAnObjectFacingTheTarget) {
  const Vector3 from(2, 3, -4), to(2, 3, 6);
  const Matrix4x4 placement = Matrix4x4::LookAt(from, to, Vector3::up());
  EXPECT_TRUE(Near(placement.MultiplyPoint(Vector3::zero()), from));
  EXPECT_TRUE(Near(placement.MultiplyVector(Vector3::forward()), Vector3::forward()));
  // As a camera: the target sits straight ahead at its distance.
  EXPECT_TRUE(Near(placement.inverse().MultiplyPoint(to), Vector3(0, 0, 10)));
}

#include <gtest/gtest.h>

#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "tests/sports/soccer/FreeKickFixture.h"

namespace soccer::test {
namespace {

// After the kick the finger, still down, bends the ball: its sideways speed and its spin follow
// the finger, its forward speed is held, and from `_ballControlLimit` before the goal line on
// the finger no longer steers.
class FreeKickSteerTest : public FreeKickTest {
 protected:
  // The ball's velocity in the frame of its parent, which faces the goal.
  sv::Vector3 Local() const {
    return kicker()._ballParent->InverseTransformDirection(kicker()._ball->velocity());
  }
  float Spin() const { return kicker()._ball->angularVelocity().y; }
  // The sideways speed one pixel of finger movement to the right adds.
  float PerPixel() const { return kicker().factorLeftRight * kicker().factorLeftRightMultiply; }
};

TEST_F(FreeKickSteerTest, TheFingerBendsTheBallItsWayAndTheForwardSpeedIsHeld) {
  Enter(0);
  sv::Vector2 finger = KickHeld({0, 0, 0});
  ASSERT_TRUE(kicker()._isShoot);
  for (float dx : {40.0f, -40.0f}) {
    const float side = Local().x;
    const float spin = Spin();
    finger.x += dx;
    t.Drag(finger);
    t.Step();
    EXPECT_NEAR(Local().x - side, dx * PerPixel(), 0.15f * std::abs(dx * PerPixel())) << dx;
    EXPECT_NEAR(Spin() - spin, dx * kicker().factorLeftRight,
                0.15f * std::abs(dx * kicker().factorLeftRight))
        << dx;
  }
  for (int frame = 0; frame < 20; ++frame) {
    t.Step();
    ASSERT_NEAR(Local().z, kicker()._zVelocity, 1e-3f) << "frame " << frame;
  }
}

TEST_F(FreeKickSteerTest, TheFingerNoLongerSteersWithinTheControlLimitOfTheGoalLine) {
  Enter(0);
  sv::Vector2 finger = KickHeld({0, 0, 0});
  ASSERT_TRUE(kicker()._isShoot);
  const float limit = -kicker()._ballControlLimit;
  ASSERT_LT(kicker().transform()->position().z, limit);
  ASSERT_TRUE(t.StepUntil([&] { return kicker().transform()->position().z >= limit; }, 2));
  const float side = Local().x;
  finger.x += 40;
  t.Drag(finger);
  t.Step();
  EXPECT_FALSE(kicker()._canControlBall);
  EXPECT_NEAR(Local().x, side, 0.02f) << "one pixel would add " << PerPixel();
}

}  // namespace
}  // namespace soccer::test

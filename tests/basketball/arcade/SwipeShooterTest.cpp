/*
 * Tests the shooter that launches a ball by an upward swipe. Open registers and loads its scene,
 * after which ShootCore::share is the way to the waiting ball and its settings. Most launches are
 * made with a drag that starts at the ball's own point on the screen, and the result is read from
 * the shoot flags, the rigid body and the ball's place. Time and screen settings are compared
 * before, during and after the scene because the shooter changes or follows them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "basketball/arcade/ShootCore.h"
#include "basketball/arcade/SwipeShooterScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"
#include "tests/support/TestApp.h"

namespace arcade::test {
namespace {

class SwipeShooterTest : public ::testing::Test {
 protected:
  void Open() {
    // The scene is loaded by name, so it has to be registered first.
    SwipeShooterScene::Register();
    t.LoadScene(std::string_view(SwipeShooterScene::kName));
    t.Step(2);
  }
  // Holds good after Open(), when the scene's ShootCore exists.
  ShootCore& core() const { return *ShootCore::share; }
  // The waiting ball's point on the screen.
  sv::Vector2 BallOnScreen() const {
    // The projected point also carries a depth, which is dropped because pointer input is flat.
    const sv::Vector3 p = sv::Camera::main()->WorldToScreenPoint(core().transform()->position());
    return {p.x, p.y};
  }
  void Drag(sv::Vector2 from, sv::Vector2 by) {
    t.Press(from);
    t.Step();
    // Six equal moves with a frame after each, so the shooter sees a drag in progress and not a
    // jump. The division is in floats: by a drag of 60 the moves end at 10, 20 and so on up to 60,
    // where the release follows.
    for (int i = 1; i <= 6; ++i) {
      t.Drag(from + by * (i / 6.0f));
      t.Step();
    }
    t.Release(from + by);
    t.Step();
  }

  sv::test::TestApp t;
};

TEST_F(SwipeShooterTest, ItsPhysicsStepsHoldInItsSceneAndAreRestoredAfter) {
  // Both values are read before the scene opens, since opening it replaces them.
  const float frame = sv::Time::maximumDeltaTime();
  const float physics = sv::Time::fixedDeltaTime();
  Open();
  EXPECT_FLOAT_EQ(sv::Time::maximumDeltaTime(), ShootCore::kMaximumFrameStep);
  EXPECT_FLOAT_EQ(sv::Time::fixedDeltaTime(), ShootCore::kPhysicsStep);
  t.LoadScene("after", [](sv::Scene&) {});
  t.Step(2);
  EXPECT_FLOAT_EQ(sv::Time::maximumDeltaTime(), frame);
  EXPECT_FLOAT_EQ(sv::Time::fixedDeltaTime(), physics);
}

TEST_F(SwipeShooterTest, TheMinimumDragFollowsTheScreenHeight) {
  sv::Screen::SetSize(1080, 1920);
  Open();
  // The distance scales with the height: 200 at 1920 pixels becomes 100 at 960.
  EXPECT_FLOAT_EQ(core().minDistance, 200);
  sv::Screen::SetSize(540, 960);
  t.Step();
  EXPECT_FLOAT_EQ(core().minDistance, 100);
}

TEST_F(SwipeShooterTest, OnlyAnUpwardDragLongEnoughOffTheBallLaunches) {
  Open();
  const sv::Vector2 ball = BallOnScreen();
  const float least = core().minDistance;
  // Three drags that must fail: straight down, straight sideways, and upward but at 0.8 of the
  // least distance. They leave the ball waiting, so one opened scene serves for all of them and
  // for the valid drag after.
  for (sv::Vector2 by : {sv::Vector2{0, -least * 2}, sv::Vector2{least * 2, 0},
                         sv::Vector2{0, least * 0.8f}}) {
    Drag(ball, by);
    EXPECT_FALSE(core()._isShoot) << by.x << ", " << by.y;
  }
  Drag(ball, {0, least * 3});
  ASSERT_TRUE(core()._isShoot);
  EXPECT_FALSE(core()._ball->isKinematic());
  // The velocity is turned into the parent's space, where z is the throwing direction whatever way
  // the parent faces in the world.
  const sv::Vector3 local =
      core().transform()->parent()->InverseTransformDirection(core()._ball->velocity());
  EXPECT_NEAR(local.z, core()._zVelocity, 0.05f);
  // Sideways speed is bounded by a share of the forward speed, whichever side it goes to.
  EXPECT_LE(std::abs(local.x), core()._zVelocity * ShootCore::kMostSideRatio + 0.01f);
}

TEST_F(SwipeShooterTest, ALaunchAimedAtTheBallItselfDoesNothing) {
  Open();
  core().reset(0, -1);  // near the hoop and the camera far behind: the drag ends on the ball
  t.Step();
  const sv::Vector2 ball = BallOnScreen();
  // With the least distance at 1, the two-pixel drag below is long enough and points upward. What
  // holds the launch back is that it ends exactly on the ball and leaves no direction to aim in.
  core().minDistance = 1;
  core().mouseBegin({ball.x, ball.y - 2, 0});
  core().mouseMove({ball.x, ball.y, 0});
  EXPECT_FALSE(core()._isShoot);
}

TEST_F(SwipeShooterTest, AFloorContactPutsTheNextBallAtANewSpotAtOnce) {
  Open();
  const float x = core().BallPositionX();
  const float z = core().BallPositionZ();
  Drag(BallOnScreen(), {0, core().minDistance * 3});
  ASSERT_TRUE(core()._isShoot);
  // _isShoot falls when the ball lands, while _isShooting is still true just after; the two flags
  // do not change together.
  ASSERT_TRUE(t.StepUntil([this] { return !core()._isShoot; }, 6)) << "the ball lands";
  EXPECT_TRUE(core()._isShooting);
  EXPECT_TRUE(core()._ball->isKinematic());
  // One changed coordinate is enough, as a new spot may share the other with the old one.
  EXPECT_TRUE(x != core().BallPositionX() || z != core().BallPositionZ());
  EXPECT_NEAR(core().transform()->localPosition().z, core().BallPositionZ(), 1e-4f);
}

}  // namespace
}  // namespace arcade::test

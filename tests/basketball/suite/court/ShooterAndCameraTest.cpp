#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "basketball/suite/court/BallCore.h"
#include "basketball/suite/court/HoopCore.h"
#include "basketball/suite/court/MainCameraCore.h"
#include "basketball/suite/court/ShootTest.h"
#include "basketball/suite/court/TextAnimate.h"
#include "devscenes/SuiteCourtScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Text.h"
#include "tests/support/TestApp.h"

namespace suite {
namespace {

// The test court of the developer scenes: the human shooter, the shot camera and the round of
// positions, played with swipes.
class CourtTest : public ::testing::Test {
 protected:
  CourtTest() {
    t.LoadScene("Court", &devscenes::SuiteCourtScene::Build);
    ShootBase::EventOnGoal.Subscribe(this, [this](GoalType type, ShootBase*) { goal = type; });
    ShootBase::EventOnFail.Subscribe(this, [this](ShootBase*) { ++misses; });
    ShootBase::EventShoot.Subscribe(this, [this](ShootBase*) { ++shots; });
  }
  ~CourtTest() override {
    ShootBase::EventOnGoal.Unsubscribe(this);
    ShootBase::EventOnFail.Unsubscribe(this);
    ShootBase::EventShoot.Unsubscribe(this);
  }

  ShootTest& shooter() { return *ShootTest::instance; }
  bool WaitReady() {
    return t.StepUntil([this] { return shooter()._ballIsReady && shooter()._cameraIsReady; }, 3);
  }
  // A swipe straight up the middle of the screen, `fraction` of its height long.
  void SwipeUp(float fraction) {
    const float w = static_cast<float>(sv::Screen::width()), h = static_cast<float>(sv::Screen::height());
    t.Swipe({w / 2, h * 0.2f}, {w / 2, h * (0.2f + fraction)}, 0.25f);
  }

  sv::test::TestApp t;
  std::optional<GoalType> goal;
  int misses = 0;
  int shots = 0;
};

TEST_F(CourtTest, ShortSwipesDoNotShootAndTheArcSwipeScores) {
  ASSERT_TRUE(WaitReady());
  for (float fraction : {0.1f, 0.19f}) {
    SwipeUp(fraction);
    t.StepSeconds(1.5f);
    EXPECT_EQ(shots, 0) << fraction;
    EXPECT_TRUE(shooter()._ballIsReady) << fraction;
  }
  SwipeUp(0.3f);
  EXPECT_TRUE(shooter().IsThrowing());
  // A second swipe during the wind-up is not a second throw.
  SwipeUp(0.3f);
  ASSERT_TRUE(t.StepUntil([this] { return goal.has_value(); }, 4));
  EXPECT_EQ(shots, 1);
  EXPECT_EQ(misses, 0);
}

// After a goal the next ball comes only after half a second; the camera is back at the new
// viewpoint before it.
TEST_F(CourtTest, AfterAGoalTheShooterPausesBeforeTheNextBall) {
  ASSERT_TRUE(WaitReady());
  SwipeUp(0.3f);
  ASSERT_TRUE(t.StepUntil([this] { return goal.has_value(); }, 4));
  EXPECT_FALSE(MainCameraCore::share->IsReady());
  t.StepSeconds(0.4f);
  EXPECT_FALSE(MainCameraCore::share->IsReady());
  t.StepSeconds(0.2f);
  EXPECT_TRUE(MainCameraCore::share->IsReady());
  EXPECT_TRUE(WaitReady());
}

// A random position keeps within 2 and 6.8 of the hoop's origin whatever the distance settings,
// at a whole angle of -70 to 69 degrees.
TEST_F(CourtTest, RandomPositionsStayInThePlayableRing) {
  ASSERT_TRUE(WaitReady());
  shooter().arc.distanceMinZ = 0.5f;
  shooter().arc.distanceMaxZ = 9;
  const sv::Vector3 origin = shooter().transform()->position();
  for (int i = 0; i < 200; ++i) {
    shooter().ResetPos();
    const float z = (shooter()._shootPoint - origin).magnitude();
    EXPECT_GE(z, 2 - 1e-4f);
    EXPECT_LE(z, 6.8f + 1e-4f);
    const float angle = sv::Mathf::DeltaAngle(0, shooter().transform()->localEulerAngles().y);
    EXPECT_NEAR(angle, std::round(angle), 1e-3f);
    EXPECT_GE(angle, -70.001f);
    EXPECT_LE(angle, 69.001f);
  }
}

TEST_F(CourtTest, CameraTiltsFurtherUpThanDown) {
  ASSERT_TRUE(WaitReady());
  MainCameraCore& camera = *MainCameraCore::share;
  camera.damping = 1000;  // reach the target in one step
  camera._startRotation = sv::Quaternion::identity();
  const float w = static_cast<float>(sv::Screen::width()), h = static_cast<float>(sv::Screen::height());
  struct Case {
    float dy, pitch;
  };
  for (Case c : {Case{0.5f, -0.4f * 30}, Case{-0.5f, 0.2f * 30}, Case{0.1f, -0.1f * 30}}) {
    camera.mouseBegin({w / 2, h / 2, 0});
    camera.mouseMove({w / 2, h / 2 + c.dy * h, 0});
    EXPECT_NEAR(sv::Mathf::DeltaAngle(0, camera.transform()->eulerAngles().x), c.pitch, 0.01f) << c.dy;
  }
  // Off the screen: it stops turning and turns back to the hoop.
  camera.mouseMove({w / 2, h + 10, 0});
  EXPECT_TRUE(camera._isLookAtHoop);
  EXPECT_EQ(camera._touchBeginPos, camera._touchCurPos);
}

// While the camera is not ready, a held finger drags both touch points with it.
TEST_F(CourtTest, HeldFingerCountsFromWhereTheCameraBecameReady) {
  ASSERT_TRUE(WaitReady());
  SwipeUp(0.3f);
  t.StepSeconds(1.2f);  // launched: the camera follows
  ASSERT_FALSE(MainCameraCore::share->IsReady());
  t.Press({100, 100});
  t.Drag({120, 140});
  EXPECT_EQ(MainCameraCore::share->_touchBeginPos, sv::Vector3(120, 140, 0));
  EXPECT_EQ(MainCameraCore::share->_touchCurPos, sv::Vector3(120, 140, 0));
  EXPECT_EQ(shooter()._beginPos, sv::Vector3(120, 140, 0));
  t.Release({120, 140});
}

// A player starts the next swipe as the ball shows: one begun while the ball still rises into
// the hands, and let go once it is there, counts from where it began and throws.
TEST_F(CourtTest, ASwipeBegunAsTheBallRisesIntoTheHandsThrows) {
  ShootTest& s = shooter();
  ASSERT_TRUE(t.StepUntil([&] { return s._currentBall && s._currentBall->gameObject()->activeSelf() && !s._ballIsReady; }, 3));
  // A quarter-second swipe pressed in the last part of the half-second rise.
  t.StepSeconds(0.25f);
  ASSERT_FALSE(s._ballIsReady) << "the rise is over already";
  const float w = static_cast<float>(sv::Screen::width()), h = static_cast<float>(sv::Screen::height());
  t.Press({w / 2, h * 0.2f});
  int before = 0;
  for (int i = 1; i <= 15; ++i) {
    t.Step();
    before += !s._ballIsReady;
    t.Drag({w / 2, h * (0.2f + 0.3f * static_cast<float>(i) / 15)});
  }
  ASSERT_GT(before, 5) << "most of the swipe came before the ball was ready";
  ASSERT_TRUE(s._ballIsReady) << "the ball is not ready at the release";
  t.Release({w / 2, h * 0.5f});
  t.Step();
  t.StepSeconds(ShootTest::kThrowSeconds + 0.1f);
  EXPECT_EQ(shots, 1);
}

TEST_F(CourtTest, HoopBonusShowsOnceAndHidingAlwaysTells) {
  HoopCore& hoop = *HoopCore::share;
  int told = 0, hidden = 0;
  HoopCore::EventBonusShow.Subscribe(this, [&](bool shown) { told += shown; hidden += !shown; });
  hoop.HideBonus();
  EXPECT_EQ(hidden, 1);
  hoop.SetPercent(0, 100, 0);
  hoop.ShowBonus();
  hoop.ShowBonus();
  EXPECT_EQ(told, 1);
  EXPECT_EQ(hoop.BonusType(), HoopBonusType::BALL);
  EXPECT_EQ(hoop.BonusValue(), 1);
  hoop.HideBonus();
  EXPECT_EQ(hoop.BonusType(), HoopBonusType::NONE);
  EXPECT_EQ(hoop.BonusValue(), 0);
  HoopCore::EventBonusShow.Unsubscribe(this);
}

TEST_F(CourtTest, FloatingTextFadesAfterItsDelayAndHides) {
  sv::GameObject& go = *sv::GameObject::Create("Float");
  auto& text = *go.AddComponent<sv::Text>();
  auto& anim = *go.AddComponent<TextAnimate>();
  anim.fadeSpeed = 50;  // half the alpha per step
  t.StepSeconds(anim.fadeDelay - 0.05f);
  EXPECT_EQ(text.color().a, 1);
  EXPECT_GT(go.transform()->localPosition().y, 0);
  ASSERT_TRUE(t.StepUntil([&] { return !go.activeSelf(); }, 1));
  EXPECT_EQ(text.color().a, 1);  // restored on hiding
  EXPECT_EQ(anim.timer, 0);

  // Already faded when the delay passes: it hides on that step.
  sv::Color faded = text.color();
  faded.a = 0.005f;
  text.SetColor(faded);
  anim.fadeDelay = 0;
  go.SetActive(true);
  text.SetColor(faded);
  t.Step();
  EXPECT_FALSE(go.activeSelf());
}

}  // namespace
}  // namespace suite

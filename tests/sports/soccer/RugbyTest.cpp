/*
 * Plays the two rugby scenes through simulated touches and frames: the kick from the hands with
 * its buttons to the next game, and the throw aimed by dragging a target. The tests load a scene,
 * step a few frames so that it can settle, touch the screen, and then read the state of the
 * scene's objects. Two fixtures share the free kick's test app and helpers; the first also
 * registers a scene for the Next button to open. Timing matters throughout, since the figure's
 * animation and the ball's change of place come some frames after the touch.
 */
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "sports/soccer/LoadScene.h"
#include "sports/soccer/NFLShoot.h"
#include "sports/soccer/RugbyManager.h"
#include "sports/soccer/RugbyScene.h"
#include "tests/sports/soccer/FreeKickFixture.h"
#include "tests/support/ui/UiHelpers.h"

namespace soccer::test {
namespace {

// A missing object or one without a renderer counts as not drawn. Only the renderer's own switch
// is read, not whether the object is active.
bool Drawn(const sv::Ref<sv::GameObject>& object) {
  auto* look = object ? object->GetComponent<sv::Renderer>() : nullptr;
  return look && look->enabled();
}

// Reads the state of animation layer 0; the figure must have an Animator.
bool Playing(const sv::GameObject& figure, const char* state) {
  return figure.GetComponent<sv::Animator>()->GetCurrentAnimatorStateInfo(0).IsName(state);
}

class RugbyTest : public FreeKickTest {
 protected:
  RugbyTest() {
    RugbyScene::Register();
    sv::SceneManager::Register({RugbyScene::kCurrentScene + 1, "AfterRugby", [](sv::Scene&) {}});
  }
  void EnterRugby() {
    ASSERT_TRUE(t.LoadScene(RugbyScene::kName));
    t.Step(5);
  }
};

// The scene is loaded afresh for each of six turns, and every spot must lie within the same range.
// The figure takes x and z from the spot but keeps its own height of -0.08.
TEST_F(RugbyTest, TheKickerStandsFurtherOutWithTheBallInHisHands) {
  for (int turn = 0; turn < 6; ++turn) {
    EnterRugby();
    ASSERT_TRUE(RugbyManager::Active());
    const sv::Vector3 spot = kicker().transform()->position();
    EXPECT_LE(spot.z, -20.1f) << turn;
    EXPECT_GE(spot.z, -30.11f) << turn;
    const sv::Vector3 figure = kicker().Player->transform()->position();
    EXPECT_FLOAT_EQ(figure.x, spot.x);
    EXPECT_FLOAT_EQ(figure.z, spot.z);
    EXPECT_FLOAT_EQ(figure.y, -0.08f);
    // temp is the ball in the hands and temp2 the one that flies; exactly one of them is drawn
    // here.
    EXPECT_TRUE(Drawn(kicker().temp));
    EXPECT_FALSE(Drawn(kicker().temp2));
  }
  EXPECT_TRUE(sv::Debug::Contains("startcall"));
}

// The free kick's own scene is no rugby scene: its spots stay 15 to 20 m out.
TEST_F(RugbyTest, TheFreeKickKeepsItsNearSpots) {
  // The rugby scene is entered first on purpose: its manager must stop counting as active once the
  // free kick's scene has replaced it.
  EnterRugby();
  Enter();
  EXPECT_FALSE(RugbyManager::Active());
  EXPECT_GE(kicker().transform()->position().z, -20.11f);
}

TEST_F(RugbyTest, TheKickTakesTheTouchAwayAndTheBallLeavesTheHands) {
  EnterRugby();
  const sv::GameObject& figure = *kicker().Player;
  KickToward({0, 0, -5});
  ASSERT_TRUE(kicker()._isShoot) << "the swipe kicked";
  t.Step();
  EXPECT_FALSE(kicker()._enableTouch);
  t.Step(3);
  EXPECT_TRUE(Playing(figure, "Go")) << "the figure kicks";
  EXPECT_TRUE(Drawn(kicker().temp)) << "not yet off his hands";
  // The ball changes over a moment into the kick, not with the swipe: four frames after it the
  // ball is still held, and 0.3 s later it flies.
  t.StepSeconds(0.3f);
  EXPECT_FALSE(Drawn(kicker().temp));
  EXPECT_TRUE(Drawn(kicker().temp2)) << "the kicked ball flies";
  // About 2.1 s after the kick the held ball is shown again, checked before the wait for the end
  // of the turn.
  t.StepSeconds(1.8f);
  EXPECT_TRUE(Drawn(kicker().temp));
  EXPECT_FALSE(Drawn(kicker().temp2));
  ASSERT_TRUE(t.StepUntil([&] { return !kicker()._isShoot; }, 8));
  EXPECT_TRUE(kicker()._enableTouch) << "the next turn gives the touch back";
  EXPECT_TRUE(Playing(figure, "Idle"));
}

// The level count is stored in the preferences and outlives the scene change, so it goes from 1 to
// 2 although the rugby scene is loaded again in between. Skip then lands two past the rugby scene,
// not one.
TEST_F(RugbyTest, NextAndSkipMoveOnByBuildIndexAndCountTheLevel) {
  EnterRugby();
  t.Tap(*sv::test::UiHelpers::ScreenCenter(*sv::GameObject::Find("NextButton")));
  t.Step();
  EXPECT_EQ(ActiveIndex(), RugbyScene::kCurrentScene + 1);
  EXPECT_EQ(sv::Prefs::GetInt(LoadScene::kLevelIndexKey), 1);
  EnterRugby();
  t.Tap(*sv::test::UiHelpers::ScreenCenter(*sv::GameObject::Find("SkipButton")));
  t.Step();
  EXPECT_EQ(ActiveIndex(), RugbyScene::kCurrentScene + 2);
  EXPECT_EQ(sv::Prefs::GetInt(LoadScene::kLevelIndexKey), 2);
}

class AimTest : public FreeKickTest {
 protected:
  AimTest() { RugbyScene::Register(); }
  void EnterAim() {
    ASSERT_TRUE(t.LoadScene(RugbyScene::kAimName));
    t.Step(2);
  }
  // Turns a point in the world into the pixel where a finger would touch it, so the tests can aim
  // in world units. It needs the scene's main camera, so EnterAim has to come first.
  static sv::Vector2 OnScreen(const sv::Vector3& world) {
    const sv::Vector3 at = sv::Camera::main()->WorldToScreenPoint(world);
    return {at.x, at.y};
  }
  // Looked up again on every call, so it follows the scene that is loaded now.
  NFLShoot& aim() const { return *sv::GameObject::Find("NFLShoot")->GetComponent<NFLShoot>(); }
  float TargetX() const { return aim().Target->transform()->position().x; }
};

// Dragging moves the target but must not start the throw; lifting the finger does both, moving the
// target on from 1.5 to 2 and setting the figure going.
TEST_F(AimTest, TheTargetFollowsTheFingerAndSettlesWithinThePosts) {
  EnterAim();
  t.Press(OnScreen({0, 0, -2}));
  t.Drag(OnScreen({1.5f, 0, -2}));
  EXPECT_NEAR(TargetX(), 1.5f, 0.05f) << "follows the finger sideways";
  EXPECT_FALSE(Playing(*aim().Player, "Go"));
  t.Release(OnScreen({2, 0, -2}));
  t.Step(10);
  EXPECT_NEAR(TargetX(), 2, 0.05f) << "settles where the finger lifts";
  EXPECT_TRUE(Playing(*aim().Player, "Go")) << "and the figure throws";
  EXPECT_FALSE(aim()._canControlBall);
}

// The lift at x = 4 is refused as a target, so the last dragged point, 2.4, stands. The figure
// throws all the same.
TEST_F(AimTest, ALiftBeyondThePostsIsOut) {
  EnterAim();
  t.Press(OnScreen({0, 0, -2}));
  t.Drag(OnScreen({2.4f, 0, -2}));
  t.Release(OnScreen({4, 0, -2}));
  t.Step(10);
  EXPECT_NEAR(TargetX(), 2.4f, 0.05f) << "stays at the last point within reach";
  EXPECT_TRUE(sv::Debug::Contains("OUT 3.99"));
  EXPECT_TRUE(Playing(*aim().Player, "Go"));
}

}  // namespace
}  // namespace soccer::test

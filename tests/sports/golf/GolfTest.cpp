/*
 * Plays the golf course through a simulated finger and reads back the ball, the shot count, the
 * stored preferences and the panels. Two plain tests check the arithmetic of the rules; the others
 * share a fixture that registers the scenes, and they call Enter first because the ball, the level
 * state and the status are reached through singletons of the loaded scene. Putt projects ground
 * offsets around the ball onto the screen, so a stroke takes the same input path as a finger.
 * Results are read only after further steps, since the strike follows the release by a physics
 * step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "hub/ChainProgress.h"
#include "hub/HandOffs.h"
#include "hub/MainCanvasScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "sports/golf/GolfBallControl.h"
#include "sports/golf/GolfGameManager.h"
#include "sports/golf/GolfInputManager.h"
#include "sports/golf/GolfLevelManagers.h"
#include "sports/golf/GolfRules.h"
#include "sports/golf/GolfScene.h"
#include "sports/golf/GolfUIManager.h"
#include "tests/support/TestApp.h"
#include "tests/support/ui/UiHelpers.h"

namespace golf::test {
namespace {

using sv::Vector2;
using sv::Vector3;

TEST(GolfRulesTest, StoredLevelsPastEitherEndPlayTheNearestLevel) {
  // With five levels the valid indices are 0 to 4, so 7 plays 4 and -2 plays 0.
  const std::vector<std::pair<int, int>> cases{{0, 0}, {3, 3}, {4, 4}, {7, 4}, {-2, 0}};
  for (auto [stored, played] : cases) EXPECT_EQ(GolfRules::ClampLevel(stored, 5), played) << stored;
}

TEST(GolfRulesTest, PowerIsTheDragTimesTheModifierUpToTheMaximum) {
  const Vector3 start{0, 0, 0};
  const Vector3 end{0, 0, -4};
  // A drag of 4 times 0.5 would give 2 and is cut to 1.5; the drag of 2 below gives 1 and stays
  // under the cap.
  EXPECT_FLOAT_EQ(GolfRules::Power(start, end, 0.5f, 1.5f), 1.5f);
  EXPECT_FLOAT_EQ(GolfRules::Power(start, {0, 0, -2}, 0.5f, 1.5f), 1.0f);
  // The impulse is the drag's length times the power, 4 x 1.5 = 6, so a longer drag still strikes
  // harder after the power has reached its cap.
  const Vector3 impulse = GolfRules::Impulse(start, end, 1.5f);
  EXPECT_FLOAT_EQ(impulse.magnitude(), 6);
  EXPECT_GT(impulse.z, 0) << "from the drag's end toward the press";
}

// The course at build index 15 with an empty game 1 to hand over to.
class GolfCourseTest : public ::testing::Test {
 protected:
  // The app `t` is a member and so already exists when this body runs; both scenes have to be
  // registered before Enter loads the course.
  GolfCourseTest() {
    GolfScene::Register();
    sv::SceneManager::Register({GolfUIManager::kChainStart, "FirstGame", [](sv::Scene&) {}});
  }
  ~GolfCourseTest() override { hub::HandOffs::Unregister(GolfScene::kGame); }

  // The level is stored before the load because the course picks its level from this preference as
  // it starts.
  void Enter(int level) {
    sv::Prefs::SetInt(GolfLevelManagers::kLevelKey, level);
    t.LoadScene(GolfScene::kGame);
    t.Step(2);
  }
  // Looked up on each call instead of kept, so a test that reloads the scene or switches level
  // gets the current ball.
  static GolfBallControl& ball() { return *GolfBallControl::instance; }
  static GolfLevelManagers& levels() { return *GolfLevelManagers::instance; }
  static GolfGameStatus status() { return GolfGameManager::singleton->gameStatus; }
  static Vector2 OnScreen(const Vector3& world) {
    const Vector3 at = sv::Camera::main()->WorldToScreenPoint(world);
    return {at.x, at.y};
  }
  static Vector3 BallAt() { return ball().transform()->position(); }
  // A press on the ground `from` the ball's foot, dragged to `to` (offsets on the ground) and
  // let go.
  void Putt(const Vector3& from, const Vector3& to) {
    // The ball's centre is taken as 0.1 above the ground; dropping by that much puts the offsets
    // on the ground plane.
    const Vector3 foot = BallAt() - Vector3{0, 0.1f, 0};
    t.Press(OnScreen(foot + from));
    t.Step();
    // The division is in floats, so the finger moves a sixth of the way each step and stands
    // exactly on `to` at i = 6.
    for (int i = 1; i <= 6; ++i) {
      t.Drag(OnScreen(foot + Vector3::Lerp(from, to, i / 6.0f)));
      t.Step();
    }
    t.Release(OnScreen(foot + to));
    t.Step(2);  // the release, then the strike in the next physics step
  }
  // A drag toward -z strikes toward +z, where the cup lies. By the rules' formula a length of 1.8
  // gives power 0.9 and an impulse of 1.62, while 0.5 gives only 0.125.
  void PuttBack(float length) { Putt({}, {0, 0, -length}); }
  // A ball that has not been struck is static too, so this means something only after a strike;
  // Putt's last two steps see to that.
  bool AtRest() { return t.StepUntil([&] { return ball().ballIsStatic; }, 15); }
  static bool Shown(const sv::Ref<sv::GameObject>& panel) { return panel && panel->activeSelf(); }

  sv::test::TestApp t;
};

TEST_F(GolfCourseTest, AFullDragGivesAFullBarAndTheStrikeOfItsFormula) {
  Enter(0);
  const Vector3 foot = BallAt() - Vector3{0, 0.1f, 0};
  t.Press(OnScreen(foot));
  t.Step();
  t.Drag(OnScreen(foot + Vector3{0, 0, -4}));
  t.Step();
  EXPECT_FLOAT_EQ(ball().force, 1.5f) << "4 units x 0.5, capped at 1.5";
  EXPECT_NEAR(GolfUIManager::instance->powerBar->fillAmount(), 1, 1e-5);
  // Taken while the finger is still down. The tolerance of 0.05 leaves room for the trip from
  // ground to screen and back.
  const Vector3 start = ball().startPos;
  const Vector3 end = ball().endPos;
  EXPECT_NEAR(Vector3::Distance(start, end), 4, 0.05f);
  t.Release(OnScreen(foot + Vector3{0, 0, -4}));
  t.Step(2);
  EXPECT_FALSE(ball().ballIsStatic);
  EXPECT_NEAR(ball().direction.magnitude(), 4, 0.05f);
  EXPECT_GT(ball().direction.z, 0);
  EXPECT_GT(ball().rgBody->velocity().z, 0) << "struck away from the drag";
  EXPECT_EQ(GolfUIManager::instance->powerBar->fillAmount(), 0);
  EXPECT_EQ(ball().force, 0);
}

TEST_F(GolfCourseTest, APressTooFarFromTheBallNeitherAimsNorStrikes) {
  Enter(0);
  Putt({2, 0, 0}, {2, 0, -2});
  // The force is back at 0 after a strike as well, so it is the unspent shot count below that
  // tells that none took place.
  EXPECT_EQ(ball().force, 0);
  t.StepSeconds(1);
  EXPECT_TRUE(ball().ballIsStatic);
  EXPECT_EQ(levels().shotCount, 3);
}

TEST_F(GolfCourseTest, ShotsRunDownAtEachRestAndTheLastFails) {
  Enter(0);
  const sv::Text& label = *GolfUIManager::instance->shotText;
  EXPECT_EQ(label.text(), "3");
  // Drags of 0.5 are too weak to reach the cup. A shot is counted when the ball comes to rest, not
  // when it is struck, so the label is read only after AtRest.
  for (const char* left : {"2", "1", "0"}) {
    PuttBack(0.5f);
    ASSERT_TRUE(AtRest()) << "every stroke comes to rest";
    EXPECT_EQ(label.text(), left);
  }
  EXPECT_EQ(status(), GolfGameStatus::Failed);
  EXPECT_TRUE(Shown(GolfUIManager::instance->LevelFailedPanel));
  EXPECT_FALSE(Shown(GolfUIManager::instance->gameOverPanel));
  EXPECT_FALSE(Shown(hub::MainCanvasScript::instance->LevelFailed)) << "golf's own panels only";
}

TEST_F(GolfCourseTest, TheHoleWinsAndALaterRestOnTheLastShotCannotFail) {
  Enter(0);
  // With one shot left, the rest that uses it up would fail the level if the win had not come
  // first.
  levels().shotCount = 1;
  PuttBack(1.8f);
  ASSERT_TRUE(t.StepUntil([&] { return status() != GolfGameStatus::Playing; }, 8));
  EXPECT_EQ(status(), GolfGameStatus::Complete);
  ASSERT_TRUE(AtRest());
  EXPECT_EQ(levels().shotCount, 0);
  EXPECT_EQ(status(), GolfGameStatus::Complete);
  EXPECT_TRUE(Shown(GolfUIManager::instance->gameOverPanel));
  EXPECT_FALSE(Shown(GolfUIManager::instance->LevelFailedPanel));
}

// A putt at the cup, gentle or firm, sinks the ball into it: the win panel shows once the ball
// lies in the cup, and it stays there.
TEST_F(GolfCourseTest, AHoledBallSinksIntoTheCupAndStaysThereUnderTheWinPanel) {
  for (float length : {1.5f, 1.8f}) {
    Enter(0);
    // Found again on each pass, because Enter has just loaded the scene anew.
    const Vector3 cup = sv::GameObject::Find(GolfBallControl::kHole)->transform()->position();
    PuttBack(length);
    ASSERT_TRUE(t.StepUntil([&] { return status() != GolfGameStatus::Playing; }, 8)) << length;
    EXPECT_EQ(status(), GolfGameStatus::Complete) << length;
    EXPECT_TRUE(Shown(GolfUIManager::instance->gameOverPanel)) << length;
    const Vector3 sunk = BallAt();
    EXPECT_LT(sunk.y, 0) << "below the green, in the cup: " << length;
    // Heights are flattened to 0 so that only the distance across the ground counts.
    EXPECT_LT(Vector3::Distance({sunk.x, 0, sunk.z}, {cup.x, 0, cup.z}), 0.01f) << length;
    t.StepSeconds(2);
    EXPECT_LT(Vector3::Distance(BallAt(), sunk), 1e-4f) << "it stays in the cup: " << length;
  }
}

// A ball struck far too hard skips over the cup: nothing is won while it rolls on past it.
TEST_F(GolfCourseTest, ABallFarTooFastSkipsOverTheCup) {
  Enter(0);
  const Vector3 cup = sv::GameObject::Find(GolfBallControl::kHole)->transform()->position();
  PuttBack(4);
  // Waits until the ball is 0.3 beyond the cup, so the status is read after the crossing and not
  // before it.
  ASSERT_TRUE(t.StepUntil([&] { return BallAt().z > cup.z + 0.3f; }, 3));
  EXPECT_EQ(status(), GolfGameStatus::Playing);
  EXPECT_FALSE(Shown(GolfUIManager::instance->gameOverPanel));
}

// A ball lost out of bounds has ended the hole: reaching the cup afterwards wins nothing.
TEST_F(GolfCourseTest, ABallLostOutOfBoundsCannotLaterCompleteTheHole) {
  Enter(1);
  Putt({}, {-0.45f, 0, -1.5f});
  ASSERT_TRUE(t.StepUntil([&] { return status() != GolfGameStatus::Playing; }, 8));
  ASSERT_EQ(status(), GolfGameStatus::Failed);
  const Vector3 cup = sv::GameObject::Find(GolfBallControl::kHole)->transform()->position();
  // The body is made dynamic and brought to a halt just above the cup, so that gravity alone takes
  // it in.
  ball().rgBody->SetIsKinematic(false);
  ball().rgBody->SetVelocity({});
  ball().rgBody->SetPosition(cup + Vector3{0, 0.1f, 0});
  t.StepSeconds(1);
  EXPECT_EQ(status(), GolfGameStatus::Failed);
  EXPECT_FALSE(Shown(GolfUIManager::instance->gameOverPanel));
}

TEST_F(GolfCourseTest, TheWinPanelsNextHandsTheChainBackToItsFirstGame) {
  sv::Prefs::SetInt(hub::ChainProgress::kLevelNumber, 14);
  Enter(2);
  // Ends the level directly, without a putt; level 2 is then followed by a stored 3.
  levels().LevelComplete();
  t.Step();
  EXPECT_EQ(sv::Prefs::GetInt(hub::ChainProgress::kLevelNumber), 15) << "the win is counted";
  ASSERT_TRUE(sv::test::UiHelpers::PressButton(t, "GameOverPanelButton"));
  EXPECT_EQ(sv::SceneManager::GetActiveScene().buildIndex(), GolfUIManager::kChainStart);
  EXPECT_EQ(sv::Prefs::GetInt(GolfLevelManagers::kLevelKey), 3);
  EXPECT_EQ(sv::Prefs::GetInt(hub::ChainProgress::kLevelName), 1);
}

TEST_F(GolfCourseTest, AStoredLevelPastTheLastPlaysTheLast) {
  Enter(7);
  // The two fours are unrelated: one is the level shown, the other its number of shots.
  EXPECT_EQ(levels().levelShown(), 4);
  EXPECT_EQ(levels().shotCount, 4);
}

TEST_F(GolfCourseTest, OutOfBoundsFailsAndALevelButtonNeverLeavesTwoBalls) {
  Enter(1);
  GolfUIManager::instance->LevelButton(0);
  t.Step();
  int balls = 0;
  // The ball has no tag of its own to search by, so it is recognised by its component; each match
  // adds 1.
  for (auto* ball : sv::GameObject::FindGameObjectsWithTag("Untagged")) {
    balls += ball->GetComponent<GolfBallControl>() != nullptr;
  }
  EXPECT_EQ(balls, 1);
  // This putt is played on level 0, which the button has just switched to, and not on the level
  // entered.
  Putt({}, {-0.45f, 0, -1.5f});
  ASSERT_TRUE(t.StepUntil([&] { return status() != GolfGameStatus::Playing; }, 8));
  EXPECT_EQ(status(), GolfGameStatus::Failed);
  EXPECT_TRUE(Shown(GolfUIManager::instance->LevelFailedPanel));
}

TEST_F(GolfCourseTest, RetryAfterAResultGoesStraightBackToTheCourse) {
  Enter(0);
  // Fails the level without using a shot; the three shots at the end therefore show a freshly
  // started level.
  levels().LevelFailed();
  GolfUIManager::instance->NextRetryBtn();
  t.Step(2);
  EXPECT_EQ(status(), GolfGameStatus::Playing);
  EXPECT_TRUE(GolfUIManager::instance->gameMenu->activeSelf());
  EXPECT_FALSE(GolfUIManager::instance->LevelFailedPanel->activeSelf());
  EXPECT_EQ(levels().shotCount, 3);
}

}  // namespace
}  // namespace golf::test

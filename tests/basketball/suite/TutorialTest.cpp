/*
 * Walks the tutorial through its steps and checks what each way of leaving it stores. Begin loads
 * the court and fetches the controller; taps go straight to that controller, swipes go through
 * touch input, and shot results are raised as events for its shooter. The saved guide key tells a
 * pending tutorial (1) from a finished one (0).
 */
#include <gtest/gtest.h>

#include "basketball/suite/HoopCore.h"
#include "basketball/suite/NewGuideController.h"
#include "basketball/suite/NewGuideScreen.h"
#include "basketball/suite/ShootBase.h"
#include "basketball/suite/StartSceneCore.h"
#include "basketball/suite/SuiteScenes.h"
#include "platform/prefs/Prefs.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "tests/basketball/suite/SuiteCourtFixture.h"

namespace suite {
namespace {

// The tutorial on its court; shots are told the way the shooter tells them.
class Tutorial : public SuiteCourtFixture {
 protected:
  // Can be called again within a test: it loads a fresh court and points guide at the new
  // controller. Registering the scenes lets the home and skip buttons reach the menu.
  void Begin() {
    SuiteScenes::Register();
    t.LoadScene("S3", [](sv::Scene&) {
      SuiteGlobal::Ensure()._playModel = ControllerMode::NewGuide;
      CourtScenes::Build(3);
    });
    t.Step(2);
    guide = dynamic_cast<NewGuideController*>(GameController::share.get());
    ASSERT_NE(guide, nullptr);
  }
  void Tap() {
    // A tap counts once the step asks for one, so this waits for that before clicking.
    ASSERT_TRUE(t.StepUntil([this] { return guide->tapEnabled(); }, 3)) << "no tap asked for in step " << guide->step();
    guide->GuideLayerClick();
  }
  // Raises the result alone, without the launch event that the base fixture's Goal sends first.
  void Score(GoalType type) { ShootBase::EventOnGoal.Raise(type, guide->_player.shootor.get()); }
  void Fail() { ShootBase::EventOnFail.Raise(guide->_player.shootor.get()); }
  // The finger held and pushed up a third of the screen.
  void SwipeUp() {
    // A step follows each touch change, so the press, both drags and the release are seen in
    // separate frames.
    t.Press({360, 300});
    t.Step();
    t.Drag({360, 500});
    t.Step();
    t.Drag({360, 720});
    t.Step();
    t.Release({360, 720});
    t.Step();
  }

  NewGuideController* guide = nullptr;
};

TEST_F(Tutorial, EightStepsEndWithTheBonusAndTheGuideDone) {
  Begin();
  EXPECT_EQ(guide->step(), 1);
  Tap();
  EXPECT_EQ(guide->step(), 2);
  EXPECT_TRUE(guide->_finger->activeSelf());
  SwipeUp();
  ASSERT_EQ(guide->step(), 3);
  // A miss goes back to the swipe.
  Fail();
  EXPECT_EQ(guide->step(), 2);
  SwipeUp();
  Score(GoalType::CLEAR);
  ASSERT_EQ(guide->step(), 4);
  EXPECT_EQ(guide->_player.Score(), 3);
  Tap();
  ASSERT_EQ(guide->step(), 5);
  EXPECT_TRUE(guide->_ballPanel->activeSelf());
  // This step takes three goals, and a miss between them neither counts nor starts the count over:
  // goal, miss, goal stays at 5, and the third goal moves on to 6.
  Score(GoalType::NORMAL);
  Fail();
  Score(GoalType::NORMAL);
  EXPECT_EQ(guide->step(), 5);
  Score(GoalType::NORMAL);
  ASSERT_EQ(guide->step(), 6);
  Tap();
  ASSERT_EQ(guide->step(), 7);
  ASSERT_TRUE(HoopCore::share->IsBonusShow());
  // Only a board goal under the bonus ends the step.
  Score(GoalType::CLEAR);
  EXPECT_EQ(guide->step(), 7);
  Score(GoalType::HOOP);
  ASSERT_EQ(guide->step(), 8);
  // The fallback is 1, so reading 0 proves that the key was written.
  EXPECT_EQ(sv::Prefs::GetInt(StartSceneCore::kGuideKey, 1), 0);
  EXPECT_EQ(data().GetUserMoney(MoneyType::Coin), guide->_coinBonus);
  EXPECT_EQ(data().GetUserMoney(MoneyType::Cash), guide->_cashBonus);
  EXPECT_TRUE(guide->_rewardDialog->activeSelf());
}

TEST_F(Tutorial, HomeKeepsTheGuidePendingSkipEndsIt) {
  Begin();
  guide->HomeButtonCallback();
  t.Step(2);
  EXPECT_EQ(sv::SceneManager::GetActiveScene().name(), SuiteScenes::kMenuScene);
  // Reads 1 whether the key was stored as 1 or never written, since a missing key counts as
  // pending.
  EXPECT_EQ(sv::Prefs::GetInt(StartSceneCore::kGuideKey, 1), 1);

  Begin();
  guide->SkipButtonCallback();
  EXPECT_EQ(sv::Time::timeScale(), 0);
  EXPECT_TRUE(guide->_skipDialog->activeSelf());
  guide->SkipCancel();
  EXPECT_EQ(sv::Time::timeScale(), 1);
  EXPECT_EQ(sv::Prefs::GetInt(StartSceneCore::kGuideKey, 1), 1);
  guide->SkipButtonCallback();
  guide->SkipConfirm();
  t.Step(2);
  // Confirming has to restart time as cancelling does, or the menu would open with time stopped.
  EXPECT_EQ(sv::Time::timeScale(), 1);
  EXPECT_EQ(sv::Prefs::GetInt(StartSceneCore::kGuideKey, 1), 0);
  EXPECT_EQ(sv::SceneManager::GetActiveScene().name(), SuiteScenes::kMenuScene);
}

}  // namespace
}  // namespace suite

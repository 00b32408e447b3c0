/*
 * Plays the shooting tutorial from its first line to its reward, and checks the ways out of it.
 * Begin comes first in each test: it builds the court and fetches the controller into the guide
 * pointer that the other helpers use. Progress is driven by three kinds of input, namely taps, a
 * simulated finger swipe, and goal or miss events raised straight on the shooter's channels.
 * Results are read back from the step number, the typed line, the stored guide flag, the wallet
 * and the time scale.
 */
#include <gtest/gtest.h>

#include "basketball/suite/court/HoopCore.h"
#include "basketball/suite/court/ShootBase.h"
#include "basketball/suite/data/SceneNames.h"
#include "basketball/suite/modes/NewGuideController.h"
#include "basketball/suite/scenes/SuiteScenes.h"
#include "basketball/suite/screens/NewGuideScreen.h"
#include "platform/prefs/Prefs.h"
#include "platform/time/Time.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "tests/basketball/suite/SuiteCourtFixture.h"

namespace suite {
namespace {

// The tutorial on its court; shots are told the way the shooter tells them.
class Tutorial : public SuiteCourtFixture {
 protected:
  void Begin() {
    SuiteScenes::Register();
    t.LoadScene("S3", [](sv::Scene&) {
      // The play model has to be set before the court is built, because the court makes its
      // controller from the chosen play.
      SuiteGlobal::Ensure()._playModel = ControllerMode::NewGuide;
      CourtScenes::Build(3);
    });
    t.Step(2);
    guide = dynamic_cast<NewGuideController*>(GameController::share.get());
    ASSERT_NE(guide, nullptr);
  }
  void Tap() {
    // The click goes out only once the guide reports that it takes taps, which may need up to 3 s.
    ASSERT_TRUE(t.StepUntil([this] { return guide->tapEnabled(); }, 3)) << "no tap asked for in step " << guide->step();
    guide->GuideLayerClick();
  }
  void Score(GoalType type) { ShootBase::EventOnGoal.Raise(type, guide->_player.shootor.get()); }
  void Fail() { ShootBase::EventOnFail.Raise(guide->_player.shootor.get()); }
  // The finger held and pushed up a third of the screen.
  void SwipeUp() {
    // The finger rises 200 and then 220, from 300 to 720, with a step after each change so that
    // every position is seen in its own frame.
    t.Press({360, 300});
    t.Step();
    t.Drag({360, 500});
    t.Step();
    t.Drag({360, 720});
    t.Step();
    t.Release({360, 720});
    t.Step();
  }

  // The guide line once its typing has ended.
  std::string Typed() {
    t.StepSeconds(NewGuideController::kTypeSeconds + 0.05f);
    return guide->_guideText->text();
  }
  float FingerY() { return guide->_finger->transform()->localPosition().y; }

  // Belongs to the loaded court, so every new Begin has to fetch it again.
  NewGuideController* guide = nullptr;
};

// Taps lead from step 1 to 2, 4 to 5 and 6 to 7; the swipe leads from 2 to 3, and goals do the
// rest.
TEST_F(Tutorial, EightStepsEndWithTheBonusAndTheGuideDone) {
  Begin();
  EXPECT_EQ(guide->step(), 1);
  EXPECT_EQ(Typed(), "Hey! Let's shoot!");
  Tap();
  EXPECT_EQ(guide->step(), 2);
  EXPECT_TRUE(guide->_finger->activeSelf());
  EXPECT_EQ(Typed(), "Press your finger at the ball! THEN swing the ball straight forward!");
  SwipeUp();
  ASSERT_EQ(guide->step(), 3);
  EXPECT_EQ(Typed(), "Adjust the angle and strength , then release!");
  EXPECT_FALSE(guide->_finger->activeSelf());
  // A miss goes back to the swipe.
  Fail();
  EXPECT_EQ(guide->step(), 2);
  SwipeUp();
  Score(GoalType::CLEAR);
  ASSERT_EQ(guide->step(), 4);
  // Only the clean goal counts, for 3 points; the miss before it added nothing.
  EXPECT_EQ(guide->_player.Score(), 3);
  EXPECT_EQ(Typed(), "Well done! You already know how to shoot, let's shoot 3 baskets!");
  Tap();
  ASSERT_EQ(guide->step(), 5);
  EXPECT_TRUE(guide->_ballPanel->activeSelf());
  Score(GoalType::NORMAL);
  // A miss between the goals neither sends the guide back nor clears the count: after two goals it
  // is still step 5, and the third goal brings step 6.
  Fail();
  Score(GoalType::NORMAL);
  EXPECT_EQ(guide->step(), 5);
  Score(GoalType::NORMAL);
  ASSERT_EQ(guide->step(), 6);
  EXPECT_EQ(Typed(), "Good job! Let's try to get a backboard bonus!");
  Tap();
  ASSERT_EQ(guide->step(), 7);
  ASSERT_TRUE(HoopCore::share->IsBonusShow());
  EXPECT_EQ(Typed(), "Shoot the ball to the basket after hitting the backboard!");
  EXPECT_TRUE(guide->_bonusActiveTip->activeInHierarchy()) << "the bonus hint is on a hidden screen";
  // Only a board goal under the bonus ends the step.
  Score(GoalType::CLEAR);
  EXPECT_EQ(guide->step(), 7);
  Score(GoalType::HOOP);
  ASSERT_EQ(guide->step(), 8);
  EXPECT_TRUE(guide->_bonusGetTip->activeInHierarchy());
  EXPECT_EQ(Typed(), "Perfect! Let\u2019s try other game mode!");
  EXPECT_EQ(sv::Prefs::GetInt(NewGuideController::kGuideKey, 1), 0);
  // The whole balance is compared, not a difference, so a reward paid twice would show here.
  EXPECT_EQ(data().GetUserMoney(MoneyType::Coin), guide->_coinBonus);
  EXPECT_EQ(data().GetUserMoney(MoneyType::Cash), guide->_cashBonus);
  EXPECT_TRUE(guide->_rewardDialog->activeSelf());
}

// The finger slides up by 0.3 of the screen's height over 2 s, and again from its place.
TEST_F(Tutorial, TheFingerSlidesUpTheSwipeAgainAndAgain) {
  Begin();
  const float from = FingerY();
  Tap();
  const sv::Canvas& canvas = *guide->_finger->GetComponentInParent<sv::Canvas>();
  // The finger's local position is in canvas units, so the pixel distance is divided by the scale:
  // 1280 pixels high at scale 2 would give 384 / 2 = 192.
  const float rise = 0.3f * static_cast<float>(sv::Screen::height()) / canvas.scaleFactor();
  t.StepSeconds(1.0f);
  // At half the time a steady slide would be only about halfway, so this asks for one that is
  // faster at its start.
  EXPECT_GT(FingerY(), from + rise * 0.5f);
  EXPECT_LT(FingerY(), from + rise);
  t.StepSeconds(0.97f);
  EXPECT_NEAR(FingerY(), from + rise, rise * 0.02f);
  // This brings the total to 2.07 s, just into the second slide, so the finger must be near its
  // start again.
  t.StepSeconds(0.1f);
  EXPECT_LT(FingerY(), from + rise * 0.3f) << "the slide does not start again";
  SwipeUp();
  EXPECT_FALSE(guide->_finger->activeSelf());
}

TEST_F(Tutorial, HomeKeepsTheGuidePendingSkipEndsIt) {
  Begin();
  guide->HomeButtonCallback();
  t.Step(2);
  EXPECT_EQ(sv::SceneManager::GetActiveScene().name(), SceneNames::kMenuScene);
  // The default of 1 makes a flag that was never stored count as pending too.
  EXPECT_EQ(sv::Prefs::GetInt(NewGuideController::kGuideKey, 1), 1);

  Begin();
  guide->SkipButtonCallback();
  EXPECT_EQ(sv::Time::timeScale(), 0);
  EXPECT_TRUE(guide->_skipDialog->activeSelf());
  guide->SkipCancel();
  EXPECT_EQ(sv::Time::timeScale(), 1);
  EXPECT_EQ(sv::Prefs::GetInt(NewGuideController::kGuideKey, 1), 1);
  guide->SkipButtonCallback();
  guide->SkipConfirm();
  t.Step(2);
  // The time scale is not part of a scene, so a pause left on by the dialog would follow the
  // player into the menu.
  EXPECT_EQ(sv::Time::timeScale(), 1);
  EXPECT_EQ(sv::Prefs::GetInt(NewGuideController::kGuideKey, 1), 0);
  EXPECT_EQ(sv::SceneManager::GetActiveScene().name(), SceneNames::kMenuScene);
}

}  // namespace
}  // namespace suite

/*
 * Checks the statistics scene: the values it shows, the theme it wears and the ways back to the
 * menu. Scores and theme are written to the preferences first, then the scene is loaded and its
 * labels are read by object name.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"
#include "sports/bowling/BowlingGameController.h"
#include "sports/bowling/BowlingLaneScene.h"
#include "sports/bowling/BowlingMenuScene.h"
#include "sports/bowling/GamePreference.h"
#include "sports/bowling/SceneTextureBuilder.h"
#include "sports/bowling/StatisticsPreference.h"
#include "tests/support/TestApp.h"
#include "tests/support/ui/UiHelpers.h"

namespace bowling {
namespace {

class StatisticsSceneTest : public ::testing::Test {
 protected:
  StatisticsSceneTest() {
    // Preferences outlive a single test, so they are cleared before and after each one. The menu
    // is registered too, because going back has to load it.
    sv::Prefs::DeleteAll();
    BowlingMenuScene::Register();
    BowlingLaneScene::RegisterStatistics();
  }
  ~StatisticsSceneTest() override { sv::Prefs::DeleteAll(); }
  void Enter() {
    // A failed ASSERT leaves only this helper; the test that called it goes on.
    ASSERT_TRUE(app_.LoadScene(BowlingGameController::kStatisticsScene));
    app_.Step(2);
  }
  static std::string Value(const char* name) {
    const sv::GameObject* object = sv::GameObject::Find(name);
    // A missing label yields a readable text, so the comparison fails with its name instead of a
    // null access.
    return object ? object->GetComponent<sv::Text>()->text() : std::string("missing ") + name;
  }
  static std::string Scene() { return sv::SceneManager::GetActiveScene().name(); }

  sv::test::TestApp app_;
};

TEST_F(StatisticsSceneTest, TheHallIsDressedInTheChosenThemeBehindTheStoredValues) {
  GamePreference::setSceneId(SceneTextureBuilder::SCENE_TEXTURE_DESERT);
  StatisticsPreference::addScore(90);
  StatisticsPreference::addScore(101);
  StatisticsPreference::setConsecutiveStrike(3);
  Enter();
  EXPECT_EQ(Value("best_score_value"), "101");
  // The average drops its fraction: (90 + 101) / 2 = 95.5 is shown as 95.
  EXPECT_EQ(Value("average_score_value"), "95");
  EXPECT_EQ(Value("consecutive_strike_value"), "3");
  EXPECT_EQ(sv::GameObject::Find("Box06"), nullptr) << "pillars stand in the reality theme only";
}

TEST_F(StatisticsSceneTest, TheBackKeyAndTheBackButtonReturnToTheMenu) {
  Enter();
  app_.Back();
  app_.Step(3);
  EXPECT_EQ(Scene(), BowlingGameController::kMenuScene);
  Enter();
  app_.Tap(*sv::test::UiHelpers::ScreenCenter(*sv::GameObject::Find("GUI_TEXTURE_button_back")));
  app_.Step(3);
  EXPECT_EQ(Scene(), BowlingGameController::kMenuScene);
  Enter();
  // A tap off the button must leave the scene as it is.
  app_.Tap({270, 600});  // elsewhere
  app_.Step(3);
  EXPECT_EQ(Scene(), BowlingGameController::kStatisticsScene);
}

}  // namespace
}  // namespace bowling

#include <gtest/gtest.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "sports/bowling/BackgroundMusicPlayer.h"
#include "sports/bowling/BowlingGameController.h"
#include "sports/bowling/BowlingLaneScene.h"
#include "sports/bowling/BowlingMenuScene.h"
#include "sports/bowling/GamePreference.h"
#include "sports/bowling/MainSceneManager.h"
#include "sports/bowling/StatisticsPreference.h"
#include "tests/support/TestApp.h"
#include "tests/support/ui/UiHelpers.h"

namespace bowling {
namespace {

using sv::test::UiHelpers;

class BowlingMenuTest : public ::testing::Test {
 protected:
  BowlingMenuTest() {
    sv::Prefs::DeleteAll();
    BowlingMenuScene::Register();
    BowlingLaneScene::RegisterFullGame();
  }
  ~BowlingMenuTest() override { sv::Prefs::DeleteAll(); }

  MainSceneManager& Enter() {
    app_.LoadScene(BowlingGameController::kMenuScene);
    app_.Step(2);
    return *sv::GameObject::Find("MainSceneManager")->GetComponent<MainSceneManager>();
  }
  void Press(const std::string& name) {
    ASSERT_TRUE(UiHelpers::PressButton(app_, name)) << name;
    app_.Step(2);
  }
  bool Shown(const char* name) const {
    const sv::GameObject* object = sv::GameObject::Find(name);
    return object && object->activeInHierarchy();
  }
  std::string Value(const char* name) const {
    return sv::GameObject::Find(name)->GetComponent<sv::Text>()->text();
  }

  sv::test::TestApp app_;
};

TEST_F(BowlingMenuTest, FirstRunShowsTheRealityThemeWithItsSixBalls) {
  MainSceneManager& menu = Enter();
  EXPECT_EQ(menu.currentChoosedScene, 2);
  EXPECT_EQ(menu.currentChoosedBall, 0);
  EXPECT_TRUE(Shown("choose_ball_6"));
  EXPECT_EQ(menu.gameStatus, MainSceneManager::GAME_STATUS_SELECTING);
}

TEST_F(BowlingMenuTest, ChoosingAThemeAndABallStoresThemAtOnce) {
  MainSceneManager& menu = Enter();
  Press("thumbnail_0");  // the city theme
  EXPECT_EQ(GamePreference::getSceneId(), 0);
  EXPECT_FALSE(Shown("choose_ball_6")) << "the city theme has five balls";
  Press("choose_ball_4");
  EXPECT_EQ(GamePreference::getBallTextureId(0), 3);
  EXPECT_EQ(menu.currentChoosedBall, 3);
}

TEST_F(BowlingMenuTest, TheLayersAndTheBackKey) {
  MainSceneManager& menu = Enter();
  app_.Back();
  app_.Step();
  EXPECT_TRUE(menu.quitFlag) << "the first back key on the main layer only arms the quit";
  Press("button_score");
  EXPECT_FALSE(menu.quitFlag) << "the scores button clears it";
  EXPECT_EQ(menu.gameStatus, MainSceneManager::GAME_STATUS_STATISTICS);
  app_.Back();
  app_.Step();
  EXPECT_EQ(menu.gameStatus, MainSceneManager::GAME_STATUS_SELECTING);
  EXPECT_FALSE(menu.quitFlag) << "back from a layer goes to the main layer";

  Press("button_setting");
  Press("GUI_TEXTURE_setting_button_help");
  EXPECT_EQ(menu.gameStatus, MainSceneManager::GAME_STATUS_HELP);
  EXPECT_EQ(Value("gui_text_help_message_4"), "4. Flick or gesture the device \n to bowl");
  app_.Back();
  app_.Step();
  EXPECT_TRUE(Shown("MainLayer"));
  EXPECT_FALSE(Shown("gui_texture_help_background"));
}

TEST_F(BowlingMenuTest, TheStatisticsLayerShowsTheStoredValues) {
  StatisticsPreference::addScore(120);
  StatisticsPreference::addScore(187);
  StatisticsPreference::setMostStrike(4);
  StatisticsPreference::setConsecutiveSpare(2);
  Enter();
  Press("button_score");
  EXPECT_EQ(Value("best_score_value"), "187");
  EXPECT_EQ(Value("average_score_value"), "153");
  EXPECT_EQ(Value("most_strike_value"), "4");
  EXPECT_EQ(Value("most_gutter_value"), "0");
  EXPECT_EQ(Value("consecutive_spare_value"), "2");
}

TEST_F(BowlingMenuTest, TheSettingsSlidersStartFromTheStoredVolumesAndStoreNewOnes) {
  MainSceneManager& menu = Enter();
  Press("button_setting");
  EXPECT_FLOAT_EQ(menu.musicSlider->value(), 0.4f);
  EXPECT_FLOAT_EQ(menu.soundSlider->value(), 0.5f);
  menu.musicSlider->SetValue(0.05f);
  EXPECT_FLOAT_EQ(GamePreference::getGameMusicVolume(), 0.05f);
  EXPECT_FLOAT_EQ(GamePreference::musicVolume, 0.05f);
}

TEST_F(BowlingMenuTest, OnePlayerLoadsTheFullGameLane) {
  Enter();
  Press("button_play");
  Press("GUI_Texture_playmode_button_single");
  app_.Step(5);
  EXPECT_EQ(sv::SceneManager::GetActiveScene().name(), BowlingGameController::kFullGameScene);
  ASSERT_TRUE(BowlingGameController::instance);
  EXPECT_TRUE(BowlingGameController::instance->fullGame);
}

TEST(BowlingTunes, EachThemesTune) {
  EXPECT_STREQ(SoundConst::tunePath(0), "sound/city");
  EXPECT_STREQ(SoundConst::tunePath(6), "sound/grassland");
  EXPECT_STREQ(SoundConst::tunePath(7), "sound/reality") << "the sweet theme has no tune";
  EXPECT_STREQ(SoundConst::tunePath(-1), "sound/reality");
}

}  // namespace
}  // namespace bowling

/*
 * Works the bowling menu as a player would, by pressing, dragging and going back, and checks what
 * it shows and stores. The fixture starts from empty preferences and registers the menu and the
 * full game lane; Enter loads the menu and returns its MainSceneManager, whose gameStatus tells
 * which layer is open. Drags are played frame by frame, as the strip and the sliders act on
 * movement and on release. The arithmetic of the theme strip and the choice of tunes are also
 * tested directly, without a scene. Screen positions assume a test screen of 540 by 960 pixels.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/HostBridge.h"
#include "platform/render/Texture.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "sports/bowling/BackgroundMusicPlayer.h"
#include "sports/bowling/BowlingGameController.h"
#include "sports/bowling/BowlingLaneScene.h"
#include "sports/bowling/BowlingMenuScene.h"
#include "sports/bowling/GamePreference.h"
#include "sports/bowling/MainSceneManager.h"
#include "sports/bowling/StatisticsPreference.h"
#include "sports/bowling/ThemeStrip.h"
#include "tests/support/TestApp.h"
#include "tests/support/ui/UiHelpers.h"

namespace bowling {
namespace {

using sv::test::UiHelpers;

class BowlingMenuTest : public ::testing::Test {
 protected:
  BowlingMenuTest() {
    // Preferences are cleared before each test, so that the first-run values hold, and again in
    // the destructor, so that nothing reaches the tests that follow.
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
  // activeInHierarchy also looks at the parents, so an object in a closed layer counts as hidden
  // although it is itself active.
  bool Shown(const char* name) const {
    const sv::GameObject* object = sv::GameObject::Find(name);
    return object && object->activeInHierarchy();
  }
  // A drag along the theme strip by `dx` pixels, released, and the glide let run.
  void DragStrip(float dx) {
    const sv::Vector2 from = Centre("scene_strip");
    app_.Press(from);
    app_.Step();
    // Ten equal moves with a frame after each, so the strip sees a movement and not a jump. The
    // second after the release is for the glide.
    for (int i = 1; i <= 10; ++i) {
      app_.Drag(from + sv::Vector2{dx * i / 10, 0});
      app_.Step();
    }
    app_.Release(from + sv::Vector2{dx, 0});
    app_.StepSeconds(1);
  }
  sv::Vector2 Centre(const char* name) const {
    return *UiHelpers::ScreenCenter(*sv::GameObject::Find(name));
  }
  // A thumbnail's left edge as a fraction of the screen.
  float Left(int theme) const {
    auto& box = sv::RectTransform::Of(*sv::GameObject::Find("scene_" + std::to_string(theme)));
    // Corner 0 is the lower left one, and 540 is the width of the screen in pixels. The result is
    // below 0 when the thumbnail begins left of the screen.
    return box.WorldCorners()[0].x / 540;
  }
  // Several screen widths, enough to take the whole strip past either edge.
  static constexpr float kFar = 2000;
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

// Each ball to choose, and the chosen one, is a round picture: clear in its corners, solid in
// the middle and within the rim.
TEST_F(BowlingMenuTest, TheBallsAreDrawnRound) {
  Enter();
  for (const char* name : {"choose_ball_1", "choose_ball_6", "bowling_ball"}) {
    const sv::Texture& ball = *sv::GameObject::Find(name)->GetComponent<sv::RawImage>()->texture;
    const int w = ball.width(), h = ball.height();
    // The first four points are the corners. The fifth lies inside the square but just outside the
    // circle: it is 1/2 - 1/7 = 0.357 of the side from the middle both ways, 0.505 along the
    // diagonal, where the radius is 0.5.
    for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}, {w / 7, h / 7}}) {
      EXPECT_EQ(ball.GetPixel(x, y).a, 0) << name << " " << x << "," << y;
    }
    // The middle, and three points a few pixels inside the rim at its top, left and bottom.
    for (auto [x, y] : {std::pair{w / 2, h / 2}, {w / 2, 3}, {3, h / 2}, {w / 2, h - 4}}) {
      EXPECT_EQ(ball.GetPixel(x, y).a, 255) << name << " " << x << "," << y;
    }
  }
}

TEST_F(BowlingMenuTest, ChoosingAThemeAndABallStoresThemAtOnce) {
  MainSceneManager& menu = Enter();
  DragStrip(kFar);  // off the right edge: the city theme
  EXPECT_EQ(GamePreference::getSceneId(), 0);
  EXPECT_FALSE(Shown("choose_ball_6")) << "the city theme has five balls";
  Press("choose_ball_4");
  // The buttons count from 1 and the stored ids from 0, so button 4 stores ball 3. The choice is
  // kept for each theme, here theme 0.
  EXPECT_EQ(GamePreference::getBallTextureId(0), 3);
  EXPECT_EQ(menu.currentChoosedBall, 3);
}

// A host that records the commands it is sent.
class RecordingHost : public sv::HostActivity {
 public:
  std::vector<std::string> sent;
  void Call(const std::string& m, const Arguments&) override { sent.push_back(m); }
  // Only commands without an answer are recorded; the calls that want a value get a fixed one.
  bool CallBool(const std::string&, const Arguments&) override { return false; }
  int CallInt(const std::string&, const Arguments&) override { return 0; }
  int64_t CallLong(const std::string&, const Arguments&) override { return -1; }
  std::string CallString(const std::string&, const Arguments&) override { return {}; }
};

TEST_F(BowlingMenuTest, TheLeaderboardAsksTheHostForMoreGamesAndKeepsTheLayer) {
  MainSceneManager& menu = Enter();
  // Arms the quit flag first, so that the check below can show the leaderboard button leaving it
  // alone.
  app_.Back();
  app_.Step();
  Press("button_leaderboard");
  EXPECT_EQ(menu.gameStatus, MainSceneManager::GAME_STATUS_SELECTING) << "without a host nothing happens";
  EXPECT_TRUE(menu.quitFlag) << "the leaderboard leaves the quit flag";

  auto host = std::make_shared<RecordingHost>();
  sv::HostBridge::Attach(host);
  Press("button_leaderboard");
  EXPECT_EQ(host->sent, std::vector<std::string>{"internalMoreGame"});
  host->sent.clear();
  menu.openPlayMode();
  menu.openLeaderboard();
  EXPECT_EQ(host->sent, (std::vector<std::string>{"dismissFeatureIcon", "internalMoreGame"}))
      << "from the play-mode layer the feature icon goes first";
  EXPECT_EQ(menu.gameStatus, MainSceneManager::GAME_STATUS_PLAY_MODE);
  // The bridge is reached through static calls, so a host left attached would also receive the
  // commands of later tests.
  sv::HostBridge::Detach();
}

// The leaderboard keeps the main layer, so its hop is seen whole: it rises, dips below its
// place and settles back on it; a second tap during the hop starts again from its place, not
// from where the hop had taken it. The other bar buttons get their own named hops.
TEST_F(BowlingMenuTest, BarButtonsHopWhenTappedAndSettleOnTheirPlace) {
  Enter();
  sv::Transform& board = *sv::GameObject::Find("button_leaderboard")->transform();
  const sv::Vector3 rest = board.localPosition();
  Press("button_leaderboard");
  // Press has already run two frames, so this looks at about 0.26 s into the hop, on its way up.
  // Half a second later the button is below its place, and there the second tap falls.
  app_.StepSeconds(0.23f);
  EXPECT_GT(board.localPosition().y, rest.y + 10);
  EXPECT_FLOAT_EQ(board.localPosition().x, rest.x);
  app_.StepSeconds(0.5f);
  EXPECT_LT(board.localPosition().y, rest.y - 10);
  Press("button_leaderboard");
  app_.StepSeconds(2);
  EXPECT_NEAR(board.localPosition().y, rest.y, 0.01f);

  for (const auto& [button, clip] : {std::pair{"button_play", "BTN_PLAY"}, {"button_setting", "BTN_SETTING"},
                                     {"button_score", "BTN_SCORE"}}) {
    // The play, settings and scores buttons each leave the main layer, so Back returns to it
    // before the next one. In the first round the menu is already there and Back only arms the
    // quit.
    app_.Back();
    app_.Step();
    // Taken before the press, so the check of the clip does not depend on the button still being
    // shown afterwards.
    sv::GameObject* object = sv::GameObject::Find(button);
    ASSERT_NE(object, nullptr) << button;
    Press(button);
    auto* animation = object->GetComponent<sv::Animation>();
    ASSERT_NE(animation, nullptr) << button;
    EXPECT_NE(animation->GetState(clip), nullptr) << button;
  }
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
  // Help is reached from within the settings, yet the single Back below leads straight to the main
  // layer.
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
  // The mean of 120 and 187 is 153.5; the half is dropped and not rounded up.
  EXPECT_EQ(Value("average_score_value"), "153");
  EXPECT_EQ(Value("most_strike_value"), "4");
  // No gutter count was stored, so the layer falls back to 0.
  EXPECT_EQ(Value("most_gutter_value"), "0");
  EXPECT_EQ(Value("consecutive_spare_value"), "2");
}

TEST_F(BowlingMenuTest, DraggingTheStripSettlesOnTheMostVisibleThemeAndCentresIt) {
  MainSceneManager& menu = Enter();
  const float centred = Left(2);
  // sceneWidthToWorld is a fraction of the screen width, turned into pixels here because the drag
  // is given in pixels.
  const float width = menu.sceneWidthToWorld * 540;
  DragStrip(-0.8f * width);  // theme 2 now partly off the left edge, theme 3 whole
  EXPECT_EQ(menu.currentChoosedScene, 3);
  EXPECT_EQ(GamePreference::getSceneId(), 3);
  EXPECT_EQ(menu.gameStatus, MainSceneManager::GAME_STATUS_SELECTING);
  // Theme 2 was centred on entering, so its left edge at that time is the mark the newly chosen
  // theme has to reach.
  EXPECT_NEAR(Left(3), centred, 1e-3) << "the glide ends with the theme centred";
  EXPECT_EQ(Value("GUI_TEXT_choose_scene"), "DANCE");

  DragStrip(-kFar);
  EXPECT_EQ(GamePreference::getSceneId(), 7) << "off the left edge: the last theme";
  EXPECT_NEAR(Left(7), centred, 1e-3);
}

TEST_F(BowlingMenuTest, ADragOfAtMostEightPixelsLeavesTheStrip) {
  MainSceneManager& menu = Enter();
  const float before = Left(2);
  // Exactly the limit: the drag adds up to 8 pixels in steps of 0.8, and the strip must not have
  // moved at all.
  DragStrip(8);
  EXPECT_FLOAT_EQ(Left(2), before);
  EXPECT_EQ(menu.currentChoosedScene, 2);
}

TEST(BowlingThemeStrip, ReleaseChoosesByVisibleWidth) {
  const float w = 0.4f;
  struct Case {
    std::vector<float> lefts;
    int theme;  // -1: none
    float anchor;
  };
  // Left edges are fractions of the screen, which spans 0 to 1, and each thumbnail is 0.4 wide. In
  // the third case -0.1 leaves 0.3 showing, 0.3 shows all of its 0.4 and 0.7 again shows 0.3, so
  // the middle one wins. The anchor is the left edge of the chosen theme.
  const Case cases[] = {
      {{1.1f, 1.5f, 1.9f}, 0, 1.1f},      // all off to the right
      {{-1.5f, -1.1f, -0.5f}, 2, -0.5f},  // all off to the left
      {{-0.1f, 0.3f, 0.7f}, 1, 0.3f},     // the middle one fully shown
      {{-0.2f, 0.2f, 0.6f}, 1, 0.2f},     // 0.2, 0.4 and 0.4 shown: the first of the two widest
      {{-0.4f, 0.0f, 0.4f}, 1, 0.0f},     // a thumbnail ending at the edge counts nothing
  };
  for (const Case& c : cases) {
    const auto choice = ThemeStrip::release(c.lefts, w);
    ASSERT_TRUE(choice) << c.lefts[0];
    EXPECT_EQ(choice->theme, c.theme) << c.lefts[0];
    EXPECT_FLOAT_EQ(choice->anchor, c.anchor) << c.lefts[0];
  }
  // With no thumbnails there is nothing to choose, so the result is empty.
  EXPECT_FALSE(ThemeStrip::release({}, w));
}

TEST(BowlingThemeStrip, TheGlideStepsAtLeastAFiftiethAndStopsPastTheCentre) {
  // 0.6 a second over a sixtieth of a second would be a step of 0.01, which is raised to 0.05. A
  // speed of 6 gives 0.1 and is left as it is.
  EXPECT_FLOAT_EQ(ThemeStrip::glideStep(0.6f, 1 / 60.0f), 0.05f);
  EXPECT_FLOAT_EQ(ThemeStrip::glideStep(-0.6f, 1 / 60.0f), -0.05f);
  EXPECT_FLOAT_EQ(ThemeStrip::glideStep(0, 1 / 60.0f), -0.05f) << "a standing glide steps left";
  EXPECT_FLOAT_EQ(ThemeStrip::glideStep(6, 1 / 60.0f), 0.1f);
  EXPECT_TRUE(ThemeStrip::glideDone(1, -0.2f)) << "moving right, the centre is behind";
  // The second argument is the way still to go. 0.04 is less than the smallest step of 0.05, so
  // the glide counts as finished, while 0.2 is still too far.
  EXPECT_TRUE(ThemeStrip::glideDone(1, 0.04f));
  EXPECT_FALSE(ThemeStrip::glideDone(1, 0.2f));
  // A thumbnail 0.4 wide is centred with its left edge at (1 - 0.4) / 2 = 0.3, so from 0 there is
  // 0.3 to go.
  EXPECT_FLOAT_EQ(ThemeStrip::glideSpeed(0.0f, 0.4f), 1.0f) << "0.3 to the centre in 0.3 s";
}

TEST_F(BowlingMenuTest, TheSettingsSlidersStartFromTheStoredVolumesAndStoreNewOnesOnRelease) {
  MainSceneManager& menu = Enter();
  Press("button_setting");
  // The preferences are empty here, so these are the volumes of a first run.
  EXPECT_FLOAT_EQ(menu.musicSlider->value(), 0.4f);
  EXPECT_FLOAT_EQ(menu.soundSlider->value(), 0.5f);
  const sv::Rect track = menu.music_bar_rect;
  auto& bar = sv::RectTransform::Of(*menu.musicSlider->gameObject());
  const float left = bar.WorldCorners()[0].x, right = bar.WorldCorners()[2].x;
  // The finger goes down at 5 percent of the bar, which is the value 0.05 expected after the
  // release.
  const sv::Vector2 at{left + (right - left) * 0.05f, track.center().y};
  app_.Press(at);
  app_.Step();
  // 5 percent of the bar is less than 50 pixels for any bar under 1000 pixels wide, so this drag
  // does leave the track.
  app_.Drag(at + sv::Vector2{-50, 0});  // past the track's start: the value stops at 0
  app_.Step();
  EXPECT_FLOAT_EQ(menu.musicSlider->value(), 0);
  EXPECT_FLOAT_EQ(GamePreference::getGameMusicVolume(), 0.4f) << "stored only on release";
  app_.Drag(at);
  app_.Step();
  app_.Release(at);
  app_.Step();
  EXPECT_NEAR(GamePreference::getGameMusicVolume(), 0.05f, 1e-4);
  // The release updates both the stored volume and the static value that is held beside it.
  EXPECT_NEAR(GamePreference::musicVolume, 0.05f, 1e-4);
  EXPECT_FLOAT_EQ(GamePreference::getGameSoundVolume(), 0.5f) << "the untouched slider is not stored";
}

TEST_F(BowlingMenuTest, TheSoundZoneIsAsHighAsTwiceItsKnobTheMusicZoneTwiceItsTrack) {
  MainSceneManager& menu = Enter();
  Press("button_setting");
  const float knob = sv::RectTransform::Of(*menu.soundSlider->handleRect->gameObject()).rect().height;
  const float track = sv::RectTransform::Of(*menu.musicSlider->gameObject()).rect().height;
  const float scale = 960.0f / 960;  // the canvas is laid out at the test screen's size
  EXPECT_FLOAT_EQ(menu.soundfx_bar_rect.height, 2 * knob * scale);
  EXPECT_FLOAT_EQ(menu.music_bar_rect.height, 2 * track * scale);
  EXPECT_FLOAT_EQ(menu.soundfx_bar_rect.width, 540) << "both zones span the screen";

  // Just outside the sound track's half height but inside the knob's: the sound slider moves.
  const sv::Vector2 at{500, menu.soundfx_bar_rect.center().y + track * scale * 0.5f + 4};
  app_.Press(at);
  app_.Step();
  app_.Release(at);
  app_.Step();
  EXPECT_FLOAT_EQ(GamePreference::getGameSoundVolume(), 1);
}

TEST_F(BowlingMenuTest, OnePlayerLoadsTheFullGameLane) {
  Enter();
  Press("button_play");
  Press("GUI_Texture_playmode_button_single");
  // Allows a few frames for the lane to load and its controller to start before the instance is
  // read.
  app_.Step(5);
  EXPECT_EQ(sv::SceneManager::GetActiveScene().name(), BowlingGameController::kFullGameScene);
  ASSERT_TRUE(BowlingGameController::instance);
  EXPECT_TRUE(BowlingGameController::instance->fullGame);
}

TEST(BowlingTunes, EachThemesTune) {
  EXPECT_STREQ(SoundConst::tunePath(0), "sound/city");
  EXPECT_STREQ(SoundConst::tunePath(6), "sound/grassland");
  // Theme 7 and an id below 0 share the fallback, the reality tune, so a caller gets a usable path
  // for these too.
  EXPECT_STREQ(SoundConst::tunePath(7), "sound/reality") << "the sweet theme has no tune";
  EXPECT_STREQ(SoundConst::tunePath(-1), "sound/reality");
}

}  // namespace
}  // namespace bowling

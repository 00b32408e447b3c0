/*
 * Builds the menu's whole widget tree once, in code. Build creates the MainSceneManager component
 * first, because the Make functions then store pointers to their widgets in its fields and bind
 * their buttons to its methods by name. The main layer holds the theme strip, the balls and the
 * bottom buttons; play mode, settings, help and statistics are covers on the same canvas. Nothing
 * in these functions reacts to a touch: a press goes straight from a button to the menu component,
 * which works on the widgets through the stored pointers.
 */
#include "sports/bowling/BowlingMenuScene.h"

#include <string>

#include "hub/CanvasKit.h"
#include "hub/ballpump/CasualStage.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/GeneratedTextures.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "sports/bowling/BackgroundMusicPlayer.h"
#include "sports/bowling/BowlingGameController.h"
#include "sports/bowling/MainSceneManager.h"
#include "sports/bowling/SceneTextureBuilder.h"
#include "sports/bowling/StatisticsRows.h"

namespace bowling {
namespace {

using hub::CanvasKit;
using hub::CasualStage;
using M = MainSceneManager;

const sv::Color kBlue{0.2f, 0.45f, 0.85f, 1};
const sv::Color kGreen{0.2f, 0.65f, 0.3f, 1};
const sv::Color kPanel{0.04f, 0.05f, 0.1f, 0.9f};
// Serves both as the width of a theme's frame and as the step between frames, so neighbouring
// frames touch without a gap.
constexpr float kThumbnailWidth = 220;

// A picture that calls `method` of the menu with `arg` when pressed.
sv::RawImage& Pick(const std::string& name, sv::Transform& parent, sv::Vector2 size, sv::Vector2 at,
                   M& menu, const char* method, int arg) {
  auto& box = CanvasKit::Box(name, parent, size, at);
  auto& picture = *box.gameObject()->AddComponent<sv::RawImage>();
  // The method is passed as text, so its spelling has to match the MainSceneManager method;
  // renaming one there means changing the strings here as well. The argument is fixed when the
  // button is built.
  box.gameObject()->AddComponent<sv::Button>()->onClick.Bind(menu, method, sv::MethodArg(arg));
  return picture;
}

// Gives the secondary layers a common look: a nearly opaque panel over the canvas with the title
// at y 380. The returned object is the root of all that is added later, so callers keep it in the
// menu as the handle for the whole layer. Content has to fit between the title and the BACK button
// at y -400.
sv::GameObject& Layer(const std::string& name, sv::Transform& canvas, const std::string& title) {
  auto& layer = CanvasKit::Cover(name, canvas);
  CanvasKit::Fill(layer, kPanel, true);
  CasualStage::Hint(name + "Title", *layer.transform(), title, {500, 80}, {0, 380}, 56);
  return *layer.gameObject();
}

// The target method is a parameter because the layers do not all return the same way: help binds
// leaveHelp, the others backToMain.
void BackButton(sv::Transform& layer, M& menu, const char* method) {
  CanvasKit::MakeButton("BackButton", layer, "BACK", kBlue, {240, 70}, {0, -400}, menu, method);
}

// The themes in one row, the chosen one centred; the menu drags and glides the row.
void MakeThemes(sv::Transform& layer, M& menu) {
  CasualStage::Hint("GUI_TEXT_choose_scene_caption", layer, "DRAG TO CHOOSE A LANE", {500, 40},
                    {0, 330}, 30);
  // The strip is one frame wide and the frames run out of it to the right. Theme 2 sits at x = 2 *
  // 220 = 440, so moving the strip by -440 brings it to where theme 0 started.
  auto& strip = CanvasKit::Box("scene_strip", layer, {kThumbnailWidth, 150}, {0, 220});
  menu.sceneStrip = &strip;
  for (int id = 0; id < M::kThemes; ++id) {
    auto& frame = CanvasKit::Box("scene_" + std::to_string(id), *strip.transform(),
                                 {kThumbnailWidth, 150}, {id * kThumbnailWidth, 0});
    // Frames are added in id order, so the position in menu.scenes matches the theme id.
    menu.scenes.push_back(&CanvasKit::Fill(frame, {1, 1, 1, 1}, false));
    // In the 220 by 150 frame this leaves a white border of 8 at the sides and 9 above. Below it
    // 37 remain, which is room for the 28 high name at y -55.
    auto& thumb = CanvasKit::Box("thumbnail_" + std::to_string(id), *frame.transform(),
                                 {kThumbnailWidth - 16, 104}, {0, 14});
    thumb.gameObject()->AddComponent<sv::RawImage>()->texture =
        SceneTextureBuilder::getSceneTexture(id)->floorTexture;
    CasualStage::Hint("name", *frame.transform(), M::kThemeNames[id], {kThumbnailWidth, 28},
                      {0, -55}, 20);
  }
  menu.gui_text_choose_scene =
      &CasualStage::Hint("GUI_TEXT_choose_scene", layer, "", {500, 44}, {0, 100}, 36);
}

// Names count from 1 but the argument counts from 0: the third ball is choose_ball_3, stands at x
// = -200 + 2 * 80 = -40 and calls chooseBall with 2. The menu's list holds the pictures; the halo
// is reached as a picture's parent.
void MakeBalls(sv::Transform& layer, M& menu) {
  CasualStage::Hint("GUI_TEXT_choose_ball", layer, "CHOOSE A BALL", {500, 40}, {0, 12}, 30);
  for (int i = 0; i < M::kBalls; ++i) {
    auto& halo = CanvasKit::Box("halo_" + std::to_string(i + 1), layer, {80, 80},
                                {-200.0f + i * 80, -54});
    // A ring round the chosen ball.
    auto& ring = *halo.gameObject()->AddComponent<sv::RawImage>();
    ring.texture = sv::GeneratedTextures::Disc("", {255, 255, 255, 255}, {}, 80);
    // Zero alpha hides the ring at first; it shows once a visible colour is set on it.
    ring.SetColor({0, 0, 0, 0});
    menu.balls.push_back(
        Pick("choose_ball_" + std::to_string(i + 1), *halo.transform(), {64, 64}, {}, menu,
             "chooseBall", i).gameObject());
  }
  menu.bowling_ball = &Pick("bowling_ball", layer, {130, 130}, {0, -180}, menu, "chooseBall", 0);
}

// Uses a bare cover instead of Layer, so no panel hides the background picture. The play button is
// stored as its RectTransform, while the three buttons below it are stored as game objects.
void MakeMain(sv::Transform& canvas, M& menu) {
  auto& layer = CanvasKit::Cover("MainLayer", canvas);
  menu.mainLayer = layer.gameObject();
  sv::Transform& at = *layer.transform();
  CasualStage::Hint("Title", at, "BOWLING", {500, 80}, {0, 410}, 64);
  MakeThemes(at, menu);
  MakeBalls(at, menu);
  auto& play = CanvasKit::MakeButton("button_play", at, "PLAY", kGreen, {320, 84}, {0, -320}, menu,
                                     "openPlayMode");
  menu.button_play = &sv::RectTransform::Of(*play.gameObject());
  menu.button_setting = CanvasKit::MakeButton("button_setting", at, "SETTINGS", kBlue, {160, 64},
                                              {-170, -420}, menu, "openSettings").gameObject();
  menu.button_score = CanvasKit::MakeButton("button_score", at, "SCORES", kBlue, {160, 64},
                                            {0, -420}, menu, "openStatistics").gameObject();
  menu.button_leaderboard = CanvasKit::MakeButton("button_leaderboard", at, "RANKING", kBlue,
                                                  {160, 64}, {170, -420}, menu, "openLeaderboard")
                                .gameObject();
}

void MakePlayMode(sv::Transform& canvas, M& menu) {
  sv::GameObject& layer = Layer("GUI_Texture_playmode_background", canvas, "PLAY MODE");
  menu.playModeLayer = &layer;
  CanvasKit::MakeButton("GUI_Texture_playmode_button_single", *layer.transform(), "ONE PLAYER",
                        kGreen, {360, 90}, {0, 110}, menu, "playSingle");
  CanvasKit::MakeButton("GUI_Texture_playmode_button_multi", *layer.transform(), "TWO PLAYERS",
                        kGreen, {360, 90}, {0, -10}, menu, "playMulti");
  BackButton(*layer.transform(), menu, "backToMain");
}

// A volume track with its knob; the menu reads the touches on its band.
sv::Slider& Volume(const std::string& name, sv::Transform& layer, const std::string& caption,
                   float y, const std::string& knob) {
  CasualStage::Hint(name + "Caption", layer, caption, {400, 40}, {0, y + 60}, 30);
  sv::Slider& slider = CasualStage::Gauge(name, layer, {400, 30}, {0, y}, 1,
                                          sv::Slider::Direction::LeftToRight, kGreen);
  // The area covers the whole slider, so the knob's travel is measured against the full track. The
  // knob is 56 high on a 30 high track and stands out above and below it.
  auto& area = CanvasKit::Cover("Handle Slide Area", *slider.transform());
  auto& handle = CanvasKit::Box(knob, *area.transform(), {36, 56}, {});
  CanvasKit::Fill(handle, {0.95f, 0.95f, 0.95f, 1}, false);
  // Without this link the slider would not move the knob when its value changes.
  slider.handleRect = &handle;
  return slider;
}

void MakeSettings(sv::Transform& canvas, M& menu) {
  sv::GameObject& layer = Layer("GUI_TEXTURE_setting_background", canvas, "SETTINGS");
  menu.settingsLayer = &layer;
  sv::Transform& at = *layer.transform();
  menu.musicSlider = &Volume("GUI_TEXTURE_setting_slide_bar_music", at, "MUSIC", 180,
                             "GUI_TEXTURE_setting_button_gamemusic");
  menu.soundSlider = &Volume("GUI_TEXTURE_setting_slide_bar_sound", at, "SOUND FX", 20,
                             "GUI_TEXTURE_setting_button_soundfx");
  CanvasKit::MakeButton("GUI_TEXTURE_setting_button_help", at, "HELP", kGreen, {240, 70},
                        {0, -140}, menu, "openHelp");
  BackButton(at, menu, "backToMain");
}

// Help is opened from the settings layer, and its BACK button has its own method, leaveHelp. The
// number of lines follows kHelpTexts; they are 100 high and 110 apart, so the third one is centred
// at 270 - 220 = 50.
void MakeHelp(sv::Transform& canvas, M& menu) {
  sv::GameObject& layer = Layer("gui_texture_help_background", canvas, "HELP");
  menu.helpLayer = &layer;
  for (size_t i = 0; i < M::kHelpTexts.size(); ++i) {
    // The float literal in the position matters: i is unsigned, and with a whole-number 270 the
    // subtraction would wrap round from i = 3 on (270 - 330) instead of giving -60.
    sv::Text& line = CasualStage::Hint("gui_text_help_message_" + std::to_string(i + 1),
                                       *layer.transform(), M::kHelpTexts[i], {500, 100},
                                       {0, 270.0f - i * 110}, 24);
    line.alignment = sv::TextAnchor::MiddleLeft;
  }
  BackButton(*layer.transform(), menu, "leaveHelp");
}

// StatisticsRows lays out the rows; the menu keeps what it returns so that the values can be
// filled in later.
void MakeStatistics(sv::Transform& canvas, M& menu) {
  sv::GameObject& layer = Layer("GUI_TEXTURE_score_title", canvas, "STATISTICS");
  menu.statisticsLayer = &layer;
  menu.statisticValues = StatisticsRows::Make(*layer.transform());
  BackButton(*layer.transform(), menu, "backToMain");
}

}  // namespace

void BowlingMenuScene::Register() {
  sv::SceneManager::Register({-1, BowlingGameController::kMenuScene, &BowlingMenuScene::Build});
}

// The menu component has to exist before the Make calls, which write into it. None of the steps
// here hides a layer, so showing one at a time is up to the menu.
void BowlingMenuScene::Build(sv::Scene&) {
  CasualStage::View({0, 1, -10}, {0, 0, 0}, 60, {0.1f, 0.12f, 0.2f});
  auto& menu = *sv::GameObject::Create("MainSceneManager")->AddComponent<M>();
  sv::GameObject::Create("BackgroundMusic")->AddComponent<BackgroundMusicPlayer>();
  sv::Transform& canvas = CasualStage::Canvas();
  auto& back = CanvasKit::Cover("GUI_Texture_background", canvas);
  menu.gui_background = back.gameObject()->AddComponent<sv::RawImage>();
  // At 0.6 alpha the dark camera colour shows through and dims the picture. No texture is set
  // here; the menu holds the pointer.
  menu.gui_background->SetColor({1, 1, 1, 0.6f});
  MakeMain(canvas, menu);
  MakePlayMode(canvas, menu);
  MakeSettings(canvas, menu);
  MakeHelp(canvas, menu);
  MakeStatistics(canvas, menu);
}

}  // namespace bowling

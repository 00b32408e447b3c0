#pragma once
#include <array>
#include <map>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector3.h"
#include "sports/bowling/StatisticsRows.h"

namespace sv {
struct Touch;
class GameObject;
class Image;
class RectTransform;
class RawImage;
class Slider;
class Text;
}  // namespace sv

namespace bowling {

// The bowling menu: a strip of the eight lane themes, dragged sideways and gliding to centre
// the theme it settles on, and the balls of the chosen theme on the main layer, and a bar of
// play, settings, scores and leaderboard buttons, each hopping when tapped. Play offers the
// one- and the two-player game, each loading the full-game lane by name; settings holds the music and sound sliders and the
// help page (a touch anywhere on a slider's band moves it, the volume is stored when the touch
// ends); scores shows the seven stored statistics; the leaderboard asks the host for its
// more-games page (nothing happens without a host). The back key returns to the main layer,
// and pressed twice there quits.
class MainSceneManager : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "MainSceneManager";

  static constexpr int GAME_STATUS_SELECTING = 1;
  static constexpr int GAME_STATUS_HELP = 2;
  static constexpr int GAME_STATUS_SCENE_SELECTOR_ANIAMTIONING = 3;
  static constexpr int GAME_STATUS_SETTING = 4;
  static constexpr int GAME_STATUS_PLAY_MODE = 5;
  static constexpr int GAME_STATUS_STATISTICS = 6;
  static constexpr int STATUS_SELECT_NOTHING = 0;
  static constexpr int STATUS_SELECT_SCENE = 1;
  static constexpr int kThemes = 8;
  static constexpr int kBalls = 6;

  // The themes' names, by id.
  static const std::array<const char*, kThemes> kThemeNames;
  // The six lines of the help page.
  static const std::array<const char*, 6> kHelpTexts;

  // Scene settings.
  std::vector<sv::Ref<sv::Image>> scenes;  // the theme thumbnails' frames, by theme id
  sv::Ref<sv::RectTransform> sceneStrip;  // the row holding them
  sv::Ref<sv::RectTransform> button_play;  // the bottom bar ends at its top
  sv::Ref<sv::GameObject> button_setting, button_score, button_leaderboard;
  std::vector<sv::Ref<sv::GameObject>> balls;  // "choose_ball_" + 1 ... 6
  sv::Ref<sv::RawImage> gui_background;
  sv::Ref<sv::RawImage> bowling_ball;
  sv::Ref<sv::Text> gui_text_choose_scene;
  sv::Ref<sv::GameObject> mainLayer, playModeLayer, settingsLayer, helpLayer, statisticsLayer;
  sv::Ref<sv::Slider> musicSlider, soundSlider;
  // The value texts of the statistics layer.
  StatisticsRows::Values statisticValues;

  int gameStatus = GAME_STATUS_SELECTING;
  int selectionMode = STATUS_SELECT_NOTHING;
  float screenWidth = 0, screenHeight = 0;
  float lastTouchX = 0;
  float buttonZoneHeight = 0;  // pixels: touches below it belong to the bottom bar
  float sceneWidthToWorld = 0;  // a thumbnail's width
  float moveDeltaDistance = 0, currentScenePosition = 0;  // the glide's speed and place
  float currentMusicVolume = 0, currentSoundVolume = 0;
  bool musicVolumeChanged = false, soundVolumeChanged = false;
  // The sliders' touch zones in pixels: the sound zone is as high as twice its knob, the
  // music zone as twice its track.
  sv::Rect soundfx_bar_rect, music_bar_rect;
  int currentChoosedScene = 0;
  int currentChoosedBall = 0;
  bool quitFlag = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  const sv::MethodTable& Methods() const override;

  void chooseBall(int ball);
  void openPlayMode();
  void playSingle();
  void playMulti();
  void openSettings();
  void leaveHelp();
  void openHelp();
  void openStatistics();
  void openLeaderboard();
  void backToMain();
  // The back key: to the main layer, or on the main layer quit at the second press.
  void back();

 private:
  void MeasureScreen();
  void HandleTouch();
  void MainLayerTouch(const sv::Touch& touch);
  void SettingsTouch(const sv::Touch& touch);
  void Glide();
  void MoveStrip(float fraction);
  float ThumbnailLeft(int theme) const;
  void StripEnd();
  void ShowOnly(const sv::Ref<sv::GameObject>& layer, int status);
  void ShowTheme();
  void Play(int playerMode);
  void ShowSettings();
  void Bounce(const sv::Ref<sv::GameObject>& button, const char* name);
  // The bar buttons' resting places, taken at start: a tap during a hop starts from there.
  std::map<const sv::GameObject*, sv::Vector3> barRest_;
};

}  // namespace bowling

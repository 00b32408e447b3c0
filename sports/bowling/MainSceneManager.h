#pragma once
#include <array>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class GameObject;
class Image;
class RawImage;
class Slider;
class Text;
}  // namespace sv

namespace bowling {

// The bowling menu: a strip of the eight lane themes and the balls of the chosen theme on the
// main layer, and a bar of play, settings and scores buttons. Play offers the one- and the
// two-player game, each loading the full-game lane by name; settings holds the music and sound sliders and the
// help page; scores shows the seven stored statistics. The back key returns to the main layer,
// and pressed twice there quits.
class MainSceneManager : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "MainSceneManager";

  static constexpr int GAME_STATUS_SELECTING = 1;
  static constexpr int GAME_STATUS_HELP = 2;
  static constexpr int GAME_STATUS_SETTING = 4;
  static constexpr int GAME_STATUS_PLAY_MODE = 5;
  static constexpr int GAME_STATUS_STATISTICS = 6;
  static constexpr int kThemes = 8;
  static constexpr int kBalls = 6;

  // The themes' names, by id.
  static const std::array<const char*, kThemes> kThemeNames;
  // The six lines of the help page.
  static const std::array<const char*, 6> kHelpTexts;

  // Scene settings.
  std::vector<sv::Ref<sv::Image>> scenes;  // the theme thumbnails' frames, by theme id
  std::vector<sv::Ref<sv::GameObject>> balls;  // "choose_ball_" + 1 ... 6
  sv::Ref<sv::RawImage> gui_background;
  sv::Ref<sv::RawImage> bowling_ball;
  sv::Ref<sv::Text> gui_text_choose_scene;
  sv::Ref<sv::GameObject> mainLayer, playModeLayer, settingsLayer, helpLayer, statisticsLayer;
  sv::Ref<sv::Slider> musicSlider, soundSlider;
  // The value texts of the statistics layer, in the order of kStatistics.
  std::array<sv::Ref<sv::Text>, 7> statisticValues;

  int gameStatus = GAME_STATUS_SELECTING;
  int currentChoosedScene = 0;
  int currentChoosedBall = 0;
  bool quitFlag = false;

  void Start() override;
  void Update() override;
  const sv::MethodTable& Methods() const override;

  void chooseScene(int sceneId);
  void chooseBall(int ball);
  void openPlayMode();
  void playSingle();
  void playMulti();
  void openSettings();
  void openHelp();
  void openStatistics();
  void backToMain();
  void setMusicVolume(float volume);
  void setSoundVolume(float volume);
  // The back key: to the main layer, or on the main layer quit at the second press.
  void back();

 private:
  void ShowOnly(const sv::Ref<sv::GameObject>& layer, int status);
  void ShowTheme();
  void Play(int playerMode);
};

}  // namespace bowling

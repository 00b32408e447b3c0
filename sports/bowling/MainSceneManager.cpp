#include "sports/bowling/MainSceneManager.h"

#include <string>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "sports/bowling/BowlingGameController.h"
#include "sports/bowling/GamePreference.h"
#include "sports/bowling/SceneTextureBuilder.h"
#include "sports/bowling/StatisticsPreference.h"

namespace bowling {
namespace {

const sv::Color kChosen{1, 0.8f, 0.2f, 1};
const sv::Color kOther{0.15f, 0.18f, 0.3f, 1};

void Show(const sv::Ref<sv::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

const std::array<const char*, MainSceneManager::kThemes> MainSceneManager::kThemeNames = {
    "CITY", "COLOURFUL", "REALITY", "DANCE", "HORRIBLE", "DESERT", "GRASSLAND", "SWEET"};

const std::array<const char*, 6> MainSceneManager::kHelpTexts = {
    "1. In each frame you get upto 2 \n chances to knock over the pins",
    "2. You can change the bowling style \n to suit your needs",
    "3. Press the ball and move left or \n right to position the ball before \n each frame start",
    "4. Flick or gesture the device \n to bowl",
    "5. The faster the flick, the faster \n the ball will travel down the lane \n resulting in "
    "greater hitting power.",
    "6. Gesture a curve on the screen to \n throw a hook ball",
};

void MainSceneManager::Start() {
  GamePreference::refreshVolumes();
  currentChoosedScene = GamePreference::getSceneId();
  if (currentChoosedScene < 0 || currentChoosedScene >= kThemes) {
    currentChoosedScene = SceneTextureBuilder::SCENE_TEXTURE_REALITY;
  }
  ShowTheme();
  if (BowlingGameController::openStatistics) {
    BowlingGameController::openStatistics = false;
    openStatistics();
  } else {
    backToMain();
  }
}

// The chosen theme's background, thumbnail frame, balls and chosen ball.
void MainSceneManager::ShowTheme() {
  const auto theme = SceneTextureBuilder::getSceneTexture(currentChoosedScene);
  if (gui_background) gui_background->texture = theme->backgroundTexture;
  for (int i = 0; i < static_cast<int>(scenes.size()); ++i) {
    if (scenes[i]) scenes[i]->SetColor(i == currentChoosedScene ? kChosen : kOther);
  }
  const int count = static_cast<int>(theme->ballTextures.size());
  currentChoosedBall = GamePreference::getBallTextureId(currentChoosedScene);
  if (currentChoosedBall < 0 || currentChoosedBall >= count) currentChoosedBall = 0;
  for (int i = 0; i < static_cast<int>(balls.size()); ++i) {
    if (!balls[i]) continue;
    balls[i]->SetActive(i < count);
    if (auto* picture = balls[i]->GetComponent<sv::RawImage>()) picture->texture = theme->getBallTexture(i);
    if (auto* halo = balls[i]->transform()->parent()->gameObject()->GetComponent<sv::Image>()) {
      halo->SetColor(i == currentChoosedBall ? kChosen : sv::Color{0, 0, 0, 0});
    }
  }
  if (bowling_ball) bowling_ball->texture = theme->getBallTexture(currentChoosedBall);
  if (gui_text_choose_scene) gui_text_choose_scene->SetText(kThemeNames[currentChoosedScene]);
}

void MainSceneManager::chooseScene(int sceneId) {
  if (sceneId < 0 || sceneId >= kThemes) return;
  quitFlag = false;
  currentChoosedScene = sceneId;
  GamePreference::setSceneId(sceneId);
  ShowTheme();
}

void MainSceneManager::chooseBall(int ball) {
  GamePreference::setBallTextureId(currentChoosedScene, ball);
  ShowTheme();
}

void MainSceneManager::ShowOnly(const sv::Ref<sv::GameObject>& layer, int status) {
  for (const auto* each : {&mainLayer, &playModeLayer, &settingsLayer, &helpLayer, &statisticsLayer}) {
    Show(*each, *each == layer);
  }
  gameStatus = status;
}

void MainSceneManager::openPlayMode() {
  quitFlag = false;
  ShowOnly(playModeLayer, GAME_STATUS_PLAY_MODE);
}

void MainSceneManager::playSingle() { Play(BowlingGameController::GAME_MODE_SINGLE_PLAYER); }

void MainSceneManager::playMulti() { Play(BowlingGameController::GAME_MODE_MULTI_PLAYER); }

void MainSceneManager::Play(int playerMode) {
  BowlingGameController::selectedPlayerMode = playerMode;
  sv::SceneManager::LoadSceneAsync(BowlingGameController::kFullGameScene);
}

void MainSceneManager::openSettings() {
  quitFlag = false;
  ShowOnly(settingsLayer, GAME_STATUS_SETTING);
  if (musicSlider) musicSlider->SetValueWithoutNotify(GamePreference::getGameMusicVolume());
  if (soundSlider) soundSlider->SetValueWithoutNotify(GamePreference::getGameSoundVolume());
}

void MainSceneManager::openHelp() { ShowOnly(helpLayer, GAME_STATUS_HELP); }

void MainSceneManager::openStatistics() {
  quitFlag = false;
  ShowOnly(statisticsLayer, GAME_STATUS_STATISTICS);
  using S = StatisticsPreference;
  const int values[] = {S::getBestScore(),   S::getAverageScore(),       S::getMostStrike(),
                        S::getMostSpare(),   S::getMostGutter(),         S::getConsecutiveStrike(),
                        S::getConsecutvieSpare()};
  for (size_t i = 0; i < statisticValues.size(); ++i) {
    if (statisticValues[i]) statisticValues[i]->SetText(std::to_string(values[i]));
  }
}

void MainSceneManager::backToMain() { ShowOnly(mainLayer, GAME_STATUS_SELECTING); }

void MainSceneManager::setMusicVolume(float volume) { GamePreference::setGameMusicVolume(volume); }

void MainSceneManager::setSoundVolume(float volume) { GamePreference::setGameSoundVolume(volume); }

void MainSceneManager::back() {
  if (gameStatus != GAME_STATUS_SELECTING) {
    backToMain();
    return;
  }
  if (quitFlag) sv::Application::Quit();
  quitFlag = true;
}

void MainSceneManager::Update() {
  if (sv::Input::GetKeyDown(sv::KeyCode::Escape)) back();
}

const sv::MethodTable& MainSceneManager::Methods() const {
  static const sv::MethodTable table = sv::MethodTable::Of<MainSceneManager>()
                                           .Add("chooseScene", &MainSceneManager::chooseScene)
                                           .Add("chooseBall", &MainSceneManager::chooseBall)
                                           .Add("openPlayMode", &MainSceneManager::openPlayMode)
                                           .Add("playSingle", &MainSceneManager::playSingle)
                                           .Add("playMulti", &MainSceneManager::playMulti)
                                           .Add("openSettings", &MainSceneManager::openSettings)
                                           .Add("openHelp", &MainSceneManager::openHelp)
                                           .Add("openStatistics", &MainSceneManager::openStatistics)
                                           .Add("backToMain", &MainSceneManager::backToMain)
                                           .Add("setMusicVolume", &MainSceneManager::setMusicVolume)
                                           .Add("setSoundVolume", &MainSceneManager::setSoundVolume);
  return table;
}

}  // namespace bowling

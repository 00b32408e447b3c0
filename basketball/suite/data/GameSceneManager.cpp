/*
 * Switches scenes and fits the rendering resolution to the screen's shape. The resolution is set
 * at start and again on each return from a pause; the fitted size is worked out once and then
 * reused. A scene change either goes straight to its target or passes through the loading scene,
 * with the target left in a field.
 */
#include "basketball/suite/data/GameSceneManager.h"

#include <cmath>

#include "basketball/suite/data/MainMenuManager.h"
#include "basketball/suite/data/SceneNames.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"

namespace suite {

sv::Ref<GameSceneManager> GameSceneManager::share;

void GameSceneManager::Awake() { share = this; }

void GameSceneManager::Start() { setDesignContentScale(); }

void GameSceneManager::OnApplicationPause(bool paused) {
  if (!paused) setDesignContentScale();
}

void GameSceneManager::Loading(const std::string& sceneName) {
  // Stored before the load is requested, so the target's name is already in place when the loading
  // scene comes up.
  _nextScene = sceneName;
  sv::SceneManager::LoadScene(SceneNames::kLoadingScene);
}

void GameSceneManager::GotoMainMenuScene(MenuType type) {
  // The menu is chosen before the scene loads; with no menu manager alive the scene loads all the
  // same and the choice is lost.
  if (MainMenuManager* menus = MainMenuManager::share.get()) menus->currentMenu = type;
  sv::SceneManager::LoadScene(SceneNames::kMenuScene);
}

void GameSceneManager::GotoScene(const std::string& sceneName) { sv::SceneManager::LoadScene(sceneName); }

std::optional<GameSceneManager::Size> GameSceneManager::DesignFor(int width, int height) {
  if (width <= 0 || height <= 0) return std::nullopt;
  const float ratio = static_cast<float>(width) / static_cast<float>(height);
  const float design = static_cast<float>(kDesignWidth) / static_cast<float>(kDesignHeight);
  Size size{kDesignWidth, kDesignHeight};
  // One side keeps its design length and the other grows to match the screen's shape. Were the
  // design 720 by 1280, a 1080 by 2400 screen (ratio 0.45 against 0.5625) would keep width 720 and
  // get height 720 / 0.45 = 1600.
  if (ratio > design) size.width = static_cast<int>(std::floor(ratio * kDesignHeight));
  if (ratio < design) size.height = static_cast<int>(std::floor(kDesignWidth / ratio));
  // A size at least as wide as the screen is refused, so this can lower the resolution but not
  // raise it.
  if (static_cast<float>(size.width) / static_cast<float>(width) >= 1) return std::nullopt;
  return size;
}

void GameSceneManager::setDesignContentScale() {
  if (scaleWidth == 0 && scaleHeight != 0) return;
  // Both zero means no size has been found yet. If DesignFor gives none, they stay zero, the
  // resolution is left alone and the next resume tries again.
  if (scaleWidth == 0 && scaleHeight == 0) {
    if (std::optional<Size> design = DesignFor(sv::Screen::width(), sv::Screen::height())) {
      scaleWidth = design->width;
      scaleHeight = design->height;
    }
  }
  if (scaleWidth < 1 || scaleHeight < 1) return;
  // Kept as the game has always done it: each application flips the width's parity, so it
  // alternates between two neighbouring widths from one resume to the next.
  scaleWidth += scaleWidth % 2 == 0 ? 1 : -1;
  sv::Screen::SetResolution(scaleWidth, scaleHeight, true);
}

}  // namespace suite

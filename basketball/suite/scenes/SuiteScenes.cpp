/*
 * Registers the start, menu and loading scenes by name and builds the first and last of them; the
 * menu has a builder of its own. Each builder calls SuiteGlobal::Ensure before anything else, so
 * any of these scenes can be the first one loaded.
 */
#include "basketball/suite/scenes/SuiteScenes.h"

#include "basketball/suite/data/SceneNames.h"
#include "basketball/suite/scenes/BasketBall_LoadingScene.h"
#include "basketball/suite/scenes/MenuScreens.h"
#include "basketball/suite/scenes/StartSceneCore.h"
#include "basketball/suite/scenes/SuiteGlobal.h"
#include "hub/CanvasKit.h"
#include "hub/ballpump/CasualStage.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"

namespace suite {
namespace {

const sv::Color kBackdrop{0.16f, 0.18f, 0.26f};

// The start and loading scenes share this camera and backdrop; the answer is the canvas to put
// their texts on.
sv::Transform& Screen() {
  hub::CasualStage::View({0, 2, -6}, {0, 1.5f, 0}, 60, kBackdrop);
  return hub::CasualStage::Canvas();
}

}  // namespace

void SuiteScenes::Register() {
  sv::SceneManager::Register({-1, SceneNames::kStartScene, &BuildStart});
  sv::SceneManager::Register({-1, SceneNames::kMenuScene, &MenuScreens::Build});
  sv::SceneManager::Register({-1, SceneNames::kLoadingScene, &BuildLoading});
}

void SuiteScenes::BuildStart(sv::Scene&) {
  SuiteGlobal::Ensure();
  sv::Transform& canvas = Screen();
  hub::CasualStage::Hint("Title", canvas, "BASKETBALL SUITE", {500, 80}, {0, 60}, 48);
  auto& start = *sv::GameObject::Create("StartScene")->AddComponent<StartSceneCore>();
  // Found by name, which works because Ensure has just made the object or found it alive.
  // StartSceneCore then keeps it across loads.
  start._globalData = sv::GameObject::Find(SuiteGlobal::kName);
}

void SuiteScenes::BuildLoading(sv::Scene&) {
  SuiteGlobal::Ensure();
  sv::Transform& canvas = Screen();
  hub::CasualStage::Hint("Caption", canvas, "LOADING", {400, 60}, {0, 80}, 40);
  auto& loading = *canvas.gameObject()->AddComponent<BasketBall_LoadingScene>();
  // The loading component gets this label to show its progress in; "0%" stands until it is first
  // updated.
  loading.processText = &hub::CasualStage::Hint("Percent", canvas, "0%", {300, 90}, {0, -10}, 64);
}

}  // namespace suite

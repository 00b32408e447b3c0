/*
 * Start prepares the screen through the shared references of the configuration, the music player
 * and the host bridge, passing over those that are absent, and Update then watches the back key.
 * The button methods are reached by name through the table in Methods, and each clicks before
 * doing anything else. Play and the ball store leave the scene, while the settings buttons only
 * show and hide a layer within it.
 */
#include "basketball/arcade/Arcade_StartUIController.h"

#include "basketball/arcade/ArcadeShell.h"
#include "basketball/arcade/Arcade_BSKBmgController.h"
#include "basketball/arcade/Arcade_BSKGameConfig.h"
#include "basketball/arcade/Arcade_GameSDKManager.h"
#include "basketball/arcade/LayerKit.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"

namespace arcade {
sv::Ref<Arcade_StartUIController> Arcade_StartUIController::s_instance;

// Set in Awake, ahead of Start; if a second copy wakes, the reference moves to that one.
void Arcade_StartUIController::Awake() { s_instance = this; }

void Arcade_StartUIController::Start() {
  // A game left while paused may have stopped the time scale, which would hold this screen still
  // too.
  LayerKit::ResumeGame();
  const Arcade_BSKGameConfig* config = Arcade_BSKGameConfig::s_Instance.get();
  Arcade_BSKBmgController* music = Arcade_BSKBmgController::s_Instance.get();
  // The music setting is read from the configuration, so without one the menu stays silent.
  if (config && music && config->IsBMGOn()) music->PlayOutGame();
  if (Arcade_GameSDKManager* bridge = Arcade_GameSDKManager::s_instance.get()) {
    bridge->ShowBanner(true);
  }
}

void Arcade_StartUIController::Update() {
  // True only in the frame the key goes down, so holding it asks once.
  if (!sv::Input::GetKeyDown(sv::KeyCode::Escape)) return;
  if (Arcade_GameSDKManager* bridge = Arcade_GameSDKManager::s_instance.get()) {
    bridge->ShowPauseInterstitial();
  }
}

void Arcade_StartUIController::playBtnCallback() {
  LayerKit::Click();
  sv::SceneManager::LoadScene(ArcadeShell::kLoadingScene);
}

void Arcade_StartUIController::ballsBtnCallback() {
  LayerKit::Click();
  sv::SceneManager::LoadScene(ArcadeShell::kBallScene);
}

void Arcade_StartUIController::settingBtnCallback() {
  LayerKit::Click();
  // The layer is optional: without one the button still clicks.
  if (settingLayer) settingLayer->SetActive(true);
}

void Arcade_StartUIController::closeSettingCallback() {
  LayerKit::Click();
  // Hidden rather than destroyed, so the settings button can show it again.
  if (settingLayer) settingLayer->SetActive(false);
}

// These five stay in the method table, so buttons bound to their names still find something to
// call.
void Arcade_StartUIController::moreGameBtnCallback() { LayerKit::Click(); }
void Arcade_StartUIController::spinBtnCallback() { LayerKit::Click(); }
void Arcade_StartUIController::shareBtnCallback() { LayerKit::Click(); }
void Arcade_StartUIController::likeBtnCallback() { LayerKit::Click(); }
void Arcade_StartUIController::rankBtnCallback() { LayerKit::Click(); }

const sv::MethodTable& Arcade_StartUIController::Methods() const {
  using M = Arcade_StartUIController;
  // Built on the first call and shared by every instance.
  static const sv::MethodTable table = sv::MethodTable::Of<M>()
                                           .Add("playBtnCallback", &M::playBtnCallback)
                                           .Add("ballsBtnCallback", &M::ballsBtnCallback)
                                           .Add("settingBtnCallback", &M::settingBtnCallback)
                                           .Add("closeSettingCallback", &M::closeSettingCallback)
                                           .Add("moreGameBtnCallback", &M::moreGameBtnCallback)
                                           .Add("spinBtnCallback", &M::spinBtnCallback)
                                           .Add("shareBtnCallback", &M::shareBtnCallback)
                                           .Add("likeBtnCallback", &M::likeBtnCallback)
                                           .Add("rankBtnCallback", &M::rankBtnCallback);
  return table;
}

}  // namespace arcade

#include "basketball/arcade/Arcade_StartUIController.h"

#include "basketball/arcade/ArcadeShell.h"
#include "basketball/arcade/Arcade_BSKGameConfig.h"
#include "basketball/arcade/Arcade_BSKSoundController.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/services/HostBridge.h"
#include "platform/time/Time.h"

namespace arcade {
namespace {

void Click() {
  if (Arcade_BSKSoundController* sound = Arcade_BSKSoundController::data.get()) sound->playButton();
}

}  // namespace

sv::Ref<Arcade_StartUIController> Arcade_StartUIController::s_instance;

void Arcade_StartUIController::Awake() { s_instance = this; }

void Arcade_StartUIController::Start() {
  if (const Arcade_BSKGameConfig* config = Arcade_BSKGameConfig::s_Instance.get()) {
    sv::Time::SetTimeScale(config->gameTimeScale);
  }
  sv::HostBridge::Call("ShowBanner", {1});
}

void Arcade_StartUIController::Update() {
  if (sv::Input::GetKeyDown(sv::KeyCode::Escape)) sv::HostBridge::Call("ShowPauseInterstitial");
}

void Arcade_StartUIController::playBtnCallback() {
  Click();
  sv::SceneManager::LoadScene(ArcadeShell::kLoadingScene);
}

void Arcade_StartUIController::ballsBtnCallback() {
  Click();
  sv::SceneManager::LoadScene(ArcadeShell::kBallScene);
}

void Arcade_StartUIController::settingBtnCallback() {
  Click();
  if (settingLayer) settingLayer->SetActive(true);
}

void Arcade_StartUIController::closeSettingCallback() {
  Click();
  if (settingLayer) settingLayer->SetActive(false);
}

const sv::MethodTable& Arcade_StartUIController::Methods() const {
  using M = Arcade_StartUIController;
  static const sv::MethodTable table = sv::MethodTable::Of<M>()
                                           .Add("playBtnCallback", &M::playBtnCallback)
                                           .Add("ballsBtnCallback", &M::ballsBtnCallback)
                                           .Add("settingBtnCallback", &M::settingBtnCallback)
                                           .Add("closeSettingCallback", &M::closeSettingCallback);
  return table;
}

}  // namespace arcade

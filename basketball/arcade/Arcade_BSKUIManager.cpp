#include "basketball/arcade/Arcade_BSKUIManager.h"

#include "basketball/arcade/ArcadeShell.h"
#include "basketball/arcade/Arcade_BSKGameConfig.h"
#include "basketball/arcade/Arcade_BSKSoundController.h"
#include "basketball/arcade/Arcade_GameSDKManager.h"
#include "platform/core/SceneManager.h"
#include "platform/time/Time.h"

namespace arcade {

void Arcade_BSKUIManager::ButtonClick() {
  if (Arcade_BSKSoundController* sound = Arcade_BSKSoundController::data.get()) sound->playButton();
}

void Arcade_BSKUIManager::ReplayBtnCallfun() {
  ButtonClick();
  if (const Arcade_BSKGameConfig* config = Arcade_BSKGameConfig::s_Instance.get()) {
    sv::Time::SetTimeScale(config->gameTimeScale);
  }
  sv::SceneManager::LoadScene(sv::SceneManager::GetActiveScene().name());
}

void Arcade_BSKUIManager::MenuBtnCallfun() {
  ButtonClick();
  sv::SceneManager::LoadScene(ArcadeShell::kStartScene);
}

void Arcade_BSKUIManager::PlayBtnCallfun() {
  ButtonClick();
  sv::SceneManager::LoadScene(ArcadeShell::kLoadingScene);
}

void Arcade_BSKUIManager::MusicSetting(float val) {
  Arcade_BSKGameConfig* config = Arcade_BSKGameConfig::s_Instance.get();
  const int on = static_cast<int>(val);
  if (config && on != static_cast<int>(config->IsBMGOn())) config->SaveBMGPrefs(on);
}

void Arcade_BSKUIManager::EffectSetting(float val) {
  Arcade_BSKGameConfig* config = Arcade_BSKGameConfig::s_Instance.get();
  const int on = static_cast<int>(val);
  if (!config || on == static_cast<int>(config->IsAudioOn())) return;
  config->SaveAudioPrefs(on);
  if (Arcade_BSKSoundController* sound = Arcade_BSKSoundController::data.get()) {
    sound->CheckAudioStatus();
  }
}

void Arcade_BSKUIManager::MusicSwitch() {
  ButtonClick();
  if (const Arcade_BSKGameConfig* config = Arcade_BSKGameConfig::s_Instance.get()) {
    MusicSetting(config->IsBMGOn() ? 0 : 1);
  }
}

void Arcade_BSKUIManager::EffectSwitch() {
  ButtonClick();
  if (const Arcade_BSKGameConfig* config = Arcade_BSKGameConfig::s_Instance.get()) {
    EffectSetting(config->IsAudioOn() ? 0 : 1);
  }
}

void Arcade_BSKUIManager::GetMoreCoinButtonClick() {
  ButtonClick();
  if (Arcade_GameSDKManager* bridge = Arcade_GameSDKManager::s_instance.get()) bridge->ShowOffer();
}

const sv::MethodTable& Arcade_BSKUIManager::Methods() const {
  using M = Arcade_BSKUIManager;
  static const sv::MethodTable table = sv::MethodTable::Of<M>()
                                           .Add("ReplayBtnCallfun", &M::ReplayBtnCallfun)
                                           .Add("MenuBtnCallfun", &M::MenuBtnCallfun)
                                           .Add("PlayBtnCallfun", &M::PlayBtnCallfun)
                                           .Add("MusicSwitch", &M::MusicSwitch)
                                           .Add("EffectSwitch", &M::EffectSwitch)
                                           .Add("ButtonClick", &M::ButtonClick)
                                           .Add("GetMoreCoinButtonClick", &M::GetMoreCoinButtonClick);
  return table;
}

}  // namespace arcade

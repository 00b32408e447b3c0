/*
 * Handles the buttons and switches shared by the arcade's screens. The handlers that load a scene
 * or ask for the offer play the click themselves, while the two settings and closeDialog play
 * none. A setting goes from the screen into the game config and from there to the music or sound
 * player, and either may be absent. Handlers are reached by name through the method table.
 */
#include "basketball/arcade/Arcade_BSKUIManager.h"

#include "basketball/arcade/ArcadeShell.h"
#include "basketball/arcade/Arcade_BSKBmgController.h"
#include "basketball/arcade/Arcade_BSKGameConfig.h"
#include "basketball/arcade/Arcade_BSKSoundController.h"
#include "basketball/arcade/Arcade_GameSDKManager.h"
#include "basketball/arcade/LayerKit.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"

namespace arcade {
namespace {

// The music or the sound player, switched on (Resume) or off (Pause).
template <class Player>
void Turn(Player* player, bool on) {
  if (!player) return;
  if (on) {
    player->Resume();
  } else {
    player->Pause();
  }
}

}  // namespace

void Arcade_BSKUIManager::ButtonClick() { LayerKit::Click(); }

void Arcade_BSKUIManager::ReplayBtnCallfun() {
  ButtonClick();
  // Runs before the reload; the two handlers below load their scenes without it.
  LayerKit::ResumeGame();
  // Loading the active scene by its own name starts the same screen afresh, whichever one it is.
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
  // Truncation, not rounding: 0.99 gives 0 and counts as off, 1.0 gives 1.
  const int on = static_cast<int>(val);
  // An unchanged value must stop here, since Resume would start a tune that already plays from its
  // beginning.
  if (!config || on == static_cast<int>(config->IsBMGOn())) return;
  config->SaveBMGPrefs(on);
  Turn(Arcade_BSKBmgController::s_Instance.get(), on == 1);
}

void Arcade_BSKUIManager::EffectSetting(float val) {
  Arcade_BSKGameConfig* config = Arcade_BSKGameConfig::s_Instance.get();
  const int on = static_cast<int>(val);
  if (!config || on == static_cast<int>(config->IsAudioOn())) return;
  // Saved before the player is turned, so the choice is kept even when no sound player exists, and
  // the player's later volume checks read the new value.
  config->SaveAudioPrefs(on);
  Turn(Arcade_BSKSoundController::data.get(), on == 1);
}

void Arcade_BSKUIManager::closeDialog(sv::GameObject* obj) {
  if (obj) obj->SetActive(false);
}

void Arcade_BSKUIManager::GetMoreCoinButtonClick() {
  ButtonClick();
  if (Arcade_GameSDKManager* bridge = Arcade_GameSDKManager::s_instance.get()) bridge->ShowOffer();
}

const sv::MethodTable& Arcade_BSKUIManager::Methods() const {
  using M = Arcade_BSKUIManager;
  // Built once and shared by all instances. A new handler that is to be called by name needs an
  // entry here, spelled as its callers spell it.
  static const sv::MethodTable table = sv::MethodTable::Of<M>()
                                           .Add("ReplayBtnCallfun", &M::ReplayBtnCallfun)
                                           .Add("MenuBtnCallfun", &M::MenuBtnCallfun)
                                           .Add("PlayBtnCallfun", &M::PlayBtnCallfun)
                                           .Add("MusicSetting", &M::MusicSetting)
                                           .Add("EffectSetting", &M::EffectSetting)
                                           .Add("closeDialog", &M::closeDialog)
                                           .Add("ButtonClick", &M::ButtonClick)
                                           .Add("GetMoreCoinButtonClick", &M::GetMoreCoinButtonClick);
  return table;
}

}  // namespace arcade

/*
 * Static shortcuts that look up the store, audio and shell singletons afresh on each call and do
 * nothing, or return null, while the one they need is absent. Leaving the shell takes two steps:
 * the destination's number goes into GlobeData, then the loading scene is loaded, after a check
 * that both scenes exist.
 */
#include "baseball/shell/ShellServices.h"

#include "baseball/foundation/root/AudioManager.h"
#include "baseball/foundation/save/StoreManager.h"
#include "baseball/foundation/common/GlobeData.h"
#include "baseball/foundation/ui/LoadingScene.h"
#include "baseball/foundation/ui/LoadingSceneBuilder.h"
#include "baseball/shell/ShellManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/log/Debug.h"

namespace baseball {

MyTeamData* ShellServices::Career() {
  StoreManager* store = StoreManager::Current();
  // The store keeps ownership: callers borrow this pointer, must not delete it, and must test it
  // for null.
  return store ? store->myTeamData.get() : nullptr;
}

SettingData* ShellServices::Settings() {
  StoreManager* store = StoreManager::Current();
  return store ? store->settingData.get() : nullptr;
}

void ShellServices::Save() {
  if (StoreManager* store = StoreManager::Current()) store->Save();
}

void ShellServices::PlaySound(SoundIds id) {
  if (AudioManager::instance) AudioManager::instance->PlaySound(id);
}

void ShellServices::RefreshTopBar() {
  if (ShellManager::instance) ShellManager::instance->RefreshTopMenu();
}

bool ShellServices::Shown(const sv::Ref<sv::GameObject>& obj) { return obj && obj->activeSelf(); }

void ShellServices::Show(const sv::Ref<sv::GameObject>& obj, bool shown) {
  if (obj) obj->SetActive(shown);
}

bool ShellServices::SceneInBuild(int nextScene) {
  return sv::SceneManager::Find(LoadingScene::SceneName(nextScene)) &&
         sv::SceneManager::Find(LoadingSceneBuilder::SceneName);
}

bool ShellServices::GoToScene(int nextScene) {
  if (!SceneInBuild(nextScene)) {
    sv::Debug::LogWarning(std::string("The scene \"") + LoadingScene::SceneName(nextScene) +
                          "\" is not in this build; the shell stays");
    return false;
  }
  // Stored before the load, because LoadScene is given only the loading scene's name and carries
  // no destination.
  GlobeData::nextScene = nextScene;
  sv::SceneManager::LoadScene(LoadingSceneBuilder::SceneName);
  return true;
}

}  // namespace baseball

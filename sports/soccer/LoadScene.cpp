/*
 * Moves to a later scene and counts the move in the preferences. Both loading buttons end in the
 * same Load, and the method table lets a button reach its handler by name.
 */
#include "sports/soccer/LoadScene.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"

namespace soccer {

void LoadScene::LoadSceneName() { Load(currentScene + 1); }

void LoadScene::Loadobj() { Load(currentScene + 2); }

void LoadScene::Load(int buildIndex) {
  sv::SceneManager::LoadScene(buildIndex);
  // The count rises by one whichever button was used, so a move of two build indices still counts
  // once.
  sv::Prefs::SetInt(kLevelIndexKey, sv::Prefs::GetInt(kLevelIndexKey) + 1);
}

void LoadScene::ButtonCall() {
  if (auto* button = GetComponent<sv::Button>()) button->SetInteractable(true);
}

const sv::MethodTable& LoadScene::Methods() const {
  static const sv::MethodTable table = sv::MethodTable::Of<LoadScene>()
                                           .Add("LoadSceneName", &LoadScene::LoadSceneName)
                                           .Add("Loadobj", &LoadScene::Loadobj)
                                           .Add("ButtonCall", &LoadScene::ButtonCall);
  return table;
}

}  // namespace soccer

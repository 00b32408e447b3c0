/*
 * Loads the scene whose build index is the stored game number; with nothing stored that is 1, the
 * first game.
 */
#include "hub/LoadingScript.h"

#include "hub/ChainProgress.h"
#include "platform/core/SceneManager.h"

namespace hub {

void LoadingScript::StartLevel() { sv::SceneManager::LoadScene(ChainProgress::StoredGame()); }

const sv::MethodTable& LoadingScript::Methods() const {
  // The home scene's button finds StartLevel through this name.
  static const sv::MethodTable table =
      sv::MethodTable::Of<LoadingScript>().Add("StartLevel", &LoadingScript::StartLevel);
  return table;
}

}  // namespace hub

/*
 * Loads a scene by build index and lists that call in a method table under its name.
 */
#include "hub/SceneChange.h"

#include "platform/core/SceneManager.h"

namespace hub {

void SceneChange::ChangeScene(int sceneNum) { sv::SceneManager::LoadScene(sceneNum); }

const sv::MethodTable& SceneChange::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<SceneChange>().Add("ChangeScene", &SceneChange::ChangeScene);
  return table;
}

}  // namespace hub

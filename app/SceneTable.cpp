#include "app/SceneTable.h"

#include "platform/core/SceneManager.h"

namespace slugvane {

void RegisterScenes() {
  sv::SceneManager::Register({0, "Home", [](sv::Scene&) {}});
}

}  // namespace slugvane

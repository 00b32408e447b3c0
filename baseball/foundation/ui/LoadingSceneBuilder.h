#pragma once
#include "baseball/foundation/root/AppManager.h"

namespace sv {
class Scene;
}

namespace baseball {

// The scene "loading": the baseball root object and host bridge (it may be the first baseball
// scene of a run), and the loading screen with its tip labels and three dots.
class LoadingSceneBuilder {
 public:
  static constexpr const char* SceneName = AppManager::kLoadingScene;
  static void Build(sv::Scene& scene);
};

}  // namespace baseball

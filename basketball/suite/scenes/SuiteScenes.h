#pragma once

namespace sv {
class Scene;
}

namespace suite {

// The suite's own start, menu and loading scenes, registered under their SceneNames.
class SuiteScenes {
 public:
  static void Register();
  static void BuildStart(sv::Scene& scene);
  static void BuildLoading(sv::Scene& scene);
};

}  // namespace suite

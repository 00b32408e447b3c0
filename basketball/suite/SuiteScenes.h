#pragma once

namespace sv {
class Scene;
}

namespace suite {

// The suite's own start, menu and loading scenes, by name. The arcade shell has a loading scene
// of its own; the suite's names carry the "Suite." prefix so the scene table holds both.
class SuiteScenes {
 public:
  static constexpr const char* kStartScene = "Suite.StartScene";
  static constexpr const char* kMenuScene = "Suite.MenuScene";
  static constexpr const char* kLoadingScene = "Suite.LoadingScene";

  static void Register();
  static void BuildStart(sv::Scene& scene);
  static void BuildLoading(sv::Scene& scene);
};

}  // namespace suite

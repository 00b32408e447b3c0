#pragma once

namespace sv {
class Scene;
}

namespace suite {

// The suite's menu scene: the main menu with the wallet, the single-player page, all held open
// one at a time by the scene's "MenuManager".
class MenuScreens {
 public:
  static void Build(sv::Scene& scene);
};

}  // namespace suite

#pragma once

namespace sv {
class Scene;
}

namespace baseball {

// The scene "menu", the career shell: the baseball root objects (it may be the first baseball
// scene of a run), the shell manager, every menu with its header, the top bar, the side menu,
// the tutorial overlay and the pop-up root of the dialogs.
class ShellSceneBuilder {
 public:
  static constexpr const char* SceneName = "menu";
  static void Register();
  static void Build(sv::Scene& scene);
};

}  // namespace baseball

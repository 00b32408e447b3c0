#pragma once

namespace sv {
class Scene;
}

namespace bowling {

// The bowling game's menu scene, by name: the theme strip, the balls, the bottom bar and the
// play-mode, settings, help and statistics layers.
class BowlingMenuScene {
 public:
  static void Register();
  static void Build(sv::Scene& scene);
};

}  // namespace bowling

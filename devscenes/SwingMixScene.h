#pragma once

namespace sv {
class Scene;
}

namespace devscenes {

// The animation-layer probe: a batter whose two swing clips are mixed half and half on one
// layer, in slow motion.
class SwingMixScene {
 public:
  static constexpr const char* kName = "SwingMix";

  static void Register();
  static void Build(sv::Scene& scene);
};

}  // namespace devscenes

#pragma once

namespace sv {
class Scene;
}

namespace hub {

// The pair pick, a scene of its own beside the chain: toys on a table and a basket at its edge
// with a lid of two flaps, the resting places of a pair. Its next button plays the scene again
// with the next layout.
class PairPickScene {
 public:
  static constexpr int kBuildIndex = 16;
  static constexpr const char* kName = "PairPick";
  static constexpr const char* kNextButton = "PickNextButton";

  static void Register();
  static void Build(sv::Scene& scene);
};

}  // namespace hub

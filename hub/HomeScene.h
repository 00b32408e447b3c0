#pragma once

namespace sv {
class Scene;
}

namespace hub {

// The home scene (build index 0): the way into the chain, from its first game or from the
// stored one.
class HomeScene {
 public:
  static constexpr int kBuildIndex = 0;
  static constexpr const char* kName = "Home";

  static void Build(sv::Scene& scene);
};

}  // namespace hub

#pragma once

namespace sv {
class Scene;
}

namespace devscenes {

// The basketball suite's court with the human shooter and the shot camera, played from a fixed
// round of positions.
class SuiteCourtScene {
 public:
  static constexpr const char* kName = "SuiteCourt";

  static void Register();
  static void Build(sv::Scene& scene);
};

}  // namespace devscenes

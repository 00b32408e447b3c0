#pragma once

namespace sv {
class Scene;
}

namespace archery {

// The archery range, game 11 of the chain: the bow seen from the archer's eyes down the range,
// the layout stored under "Archer", the arrow and target cameras, and the arrows and targets
// left.
class ArcheryScene {
 public:
  static constexpr int kGame = 11;  // also its build index
  static constexpr const char* kName = "11.Archery";
  static constexpr const char* kArrowTemplate = "Arrow";

  // Puts the scene in the scene table and the game's hand-off in the chain.
  static void Register();
  static void Build(sv::Scene& scene);
  // The range with its panels; `menuLevel` > 0 plays that level of the level select (its layout
  // stored under the level select's own key) and returns there.
  static void Make(int menuLevel);
};

}  // namespace archery

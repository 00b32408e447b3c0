#pragma once

namespace sv {
class Scene;
}

namespace axe {

// The axe range, game 7 of the chain: a wooden board over a stone wall, the layout of the
// stored "AxeLevel" in front of it, the thrower's view, the axes-left row, the score and the
// boss's health bar.
class AxeScene {
 public:
  static constexpr int kGame = 7;  // also its build index
  static constexpr const char* kName = "7.Axe";
  static constexpr const char* kAxeTemplate = "ThrowingAxe";

  // Puts the scene in the scene table and the game's hand-off in the chain.
  static void Register();
  static void Build(sv::Scene& scene);
  // The range with its panels; `menuLevel` > 0 plays that level of the level selection (its
  // layout stored under the selection's own key) and returns there.
  static void Make(int menuLevel);
};

}  // namespace axe

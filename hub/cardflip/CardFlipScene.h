#pragma once

namespace sv {
class Scene;
}

namespace hub {

// Game 5 of the chain, the card flip: eight cards face down on a card table, four pairs of toy
// pictures beneath them.
class CardFlipScene {
 public:
  static constexpr int kBuildIndex = 5;
  static constexpr const char* kName = "CardFlip";

  // The scene and the game's row of the chain's hand-off table.
  static void Register();
  static void Build(sv::Scene& scene);
};

}  // namespace hub

#pragma once

namespace sv {
class Scene;
}

namespace arcade {

// The two arcade basketball scenes of the chain: game 4 with a fixed basket and game 10,
// "10.Arcade BasketBall Multiple", whose basket slides from side to side. Each keeps its own
// stage number.
class ArcadeScene {
 public:
  static constexpr int kStaticGame = 4;  // also its build index
  static constexpr const char* kStaticName = "4.Arcade BasketBall Static";
  static constexpr int kMultipleGame = 10;
  static constexpr const char* kMultipleName = "10.Arcade BasketBall Multiple";
  static constexpr float kBasketSpeed = 0.6f;

  // Puts both scenes in the scene table and their hand-offs in the chain.
  static void Register();
  static void Build(int game, bool basketMoves);
};

}  // namespace arcade

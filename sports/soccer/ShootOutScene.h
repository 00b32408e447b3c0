#pragma once

namespace sv {
class Scene;
}

namespace soccer {

// The shoot-out, game 12 of the chain: five kicks each against the computer. The player kicks
// by swipe against the computer's keeper, then keeps goal by the move buttons while the
// computer kicks. More goals than the computer wins the level.
class ShootOutScene {
 public:
  static constexpr int kGame = 12;  // also its build index
  static constexpr const char* kName = "12.ShootAI";

  static void Register();
  static void Build(sv::Scene& scene);
};

}  // namespace soccer

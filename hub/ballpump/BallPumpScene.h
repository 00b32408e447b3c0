#pragma once

namespace sv {
class Scene;
}

namespace hub {

// The ball pump's scene, game 1 of the chain: the pump with its handle, the five balls on their
// stand (a football, a basketball, a rugby ball, a volleyball and a beach ball) with their
// burst pieces, the air gauge and the pump button.
class BallPumpScene {
 public:
  static constexpr int kGame = 1;  // also its build index
  static constexpr const char* kName = "BallPump";

  // Puts the scene in the scene table and the game's hand-off in the chain.
  static void Register();
  static void Build(sv::Scene& scene);
};

}  // namespace hub

#pragma once

namespace sv {
class Scene;
}

namespace hub {

// The finger spin's scene, game 2 of the chain: a hand holding up one finger, the ball on its
// tip (a basketball, a football, a volleyball, a beach ball or a tennis ball) that tilts
// about the tip, the spin gauge and the messages.
class FingerSpinScene {
 public:
  static constexpr int kGame = 2;  // also its build index
  static constexpr const char* kName = "FingerSpin";

  // Puts the scene in the scene table and the game's hand-off in the chain.
  static void Register();
  static void Build(sv::Scene& scene);
};

}  // namespace hub

#pragma once

namespace sv {
class Camera;
class GameObject;
class Scene;
}  // namespace sv

namespace bowling {

class BowlingGameController;

// The bowling lane, game 14 of the chain: the approach with the ball return, the lane between
// its gutters, ten pins on the deck, the pit behind it, and the throws-left count. No bowler
// stands on the approach.
class BowlingLaneScene {
 public:
  static constexpr int kGame = 14;  // also its build index
  static constexpr const char* kName = "14.Bowling";

  // Puts the scene in the scene table and the game's hand-off in the chain.
  static void Register();
  // The bowling game's own full-game lane, by name.
  static void RegisterFullGame();
  // The statistics scene: the hall behind the stored statistics, by name.
  static void RegisterStatistics();
  static void BuildStatistics(sv::Scene& scene);
  static void Build(sv::Scene& scene);
  // The same lane for a ten-frame game with its score sheet, outside the chain.
  static void BuildFullGame(sv::Scene& scene);

 private:
  static BowlingGameController& BuildLane(bool fullGame);
  // The camera, the background and the hall with its ball and pins; the ball is returned.
  static sv::GameObject& BuildHall(sv::Camera& camera);
};

}  // namespace bowling

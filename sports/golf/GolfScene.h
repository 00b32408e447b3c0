#pragma once

namespace sv {
class Scene;
}

namespace golf {

// The golf course, game 15 of the chain (the last): the stored level's course piece and the
// ball, the camera that follows it, the power bar and shots left, and golf's own win and fail
// panels. The win panel counts the chain's level and its next button runs the chain's next
// action, which hands over through `GolfUIManager::next`; the chain's own panels stay hidden.
class GolfScene {
 public:
  static constexpr int kGame = 15;  // also its build index
  static constexpr const char* kName = "15.Golf";
  static constexpr const char* kBallTemplate = "GolfBall";

  // Puts the scene in the scene table and the game's hand-off in the chain.
  static void Register();
  static void Build(sv::Scene& scene);
};

}  // namespace golf

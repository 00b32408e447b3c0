#pragma once

namespace sv {
class Scene;
}

namespace soccer {

// The free kick, game 9 of the chain: a goal at the world origin with its keeper, the ball on a
// spot some 15 to 20 m out, and the level's bottles in the goal mouth. Swipe up to kick; break
// every bottle before the kicks run out.
class FreeKickScene {
 public:
  static constexpr int kGame = 9;  // also its build index
  static constexpr const char* kName = "9.FreeKick";
  static constexpr int kSceneKicks = 8;  // kicks of the levels the kick table leaves open

  // Puts the scene in the scene table and the game's hand-off in the chain.
  static void Register();
  static void Build(sv::Scene& scene);
};

}  // namespace soccer

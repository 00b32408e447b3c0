#pragma once

namespace sv {
class Scene;
}

namespace baseball {

// Game 6 of the level chain, the batting challenge, at build index 6 under the name "main1":
// the chain reaches it by index and the baseball loading screen by name, so both open this one
// scene. The ballpark from the batting view, the pitcher and the batter in the challenge kits,
// the ball, the in-match screen's challenge panel and the chain canvas.
class HitChallengeScene {
 public:
  static constexpr int kGame = 6;
  static constexpr int kBuildIndex = 6;
  static constexpr const char* kName = "main1";

  // The scene and the game's row of the chain's hand-off table.
  static void Register();
  static void Build(sv::Scene& scene);
};

}  // namespace baseball

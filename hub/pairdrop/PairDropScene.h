#pragma once

namespace sv {
class Scene;
}

namespace hub {

// Game 3 of the chain, the match-pair drop: toys scattered on a table, a glowing drop zone near
// the player, and a collector above it that takes matched pairs away.
class PairDropScene {
 public:
  static constexpr int kBuildIndex = 3;
  static constexpr const char* kName = "MatchPairDrop";

  // The scene and the game's row of the chain's hand-off table.
  static void Register();
  static void Build(sv::Scene& scene);
};

}  // namespace hub

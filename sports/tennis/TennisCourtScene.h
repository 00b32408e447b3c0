#pragma once

namespace sv {
class Scene;
}

namespace tennis {

// The tennis court, game 13 of the chain: the court with its lines and net in a small stadium
// with a crowd, the user's player on the near side and the computer opponent beyond the net,
// both holding rackets, the power bar, the score and the match's buttons.
class TennisCourtScene {
 public:
  static constexpr int kGame = 13;  // also its build index
  static constexpr const char* kName = "13.Tennis";

  // Puts the scene in the scene table and the game's hand-off in the chain.
  static void Register();
  // The figure templates the court and the tournament screen copy their players from.
  static void RegisterFigures();
  static void Build(sv::Scene& scene);
};

}  // namespace tennis

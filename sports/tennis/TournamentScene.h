#pragma once

namespace sv {
class Scene;
}

namespace tennis {

// The tournament screen, by name: the user and the opponent on a stage under the result, the
// bar, the bracket of eight with the user's marker, and the cup with the bonus round's button.
// Also the bonus round's court, by name.
class TournamentScene {
 public:
  static void Register();
  static void Build(sv::Scene& scene);
  static void BuildBonus(sv::Scene& scene);
};

}  // namespace tennis

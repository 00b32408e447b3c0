#pragma once

namespace sv {
class Scene;
}

namespace baseball {

// A developer scene: the in-match screen over a plain field, playing a one-inning game of the
// rules engine through the screen's own controls, for working on the screen without the field
// play of the match scene "main".
class MatchScreenScene {
 public:
  static constexpr const char* kName = "MatchScreen";

  static void Register();
  static void Build(sv::Scene& scene);
};

}  // namespace baseball

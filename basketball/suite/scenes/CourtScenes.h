#pragma once

namespace sv {
class Scene;
}

namespace suite {

// The suite's court scenes (SceneNames::Court): the court, the shot camera, the controller of the
// chosen kind of play, the single-player screens and the level chain's canvas (the challenge
// and a failed mission report there). A court loaded with no suite global object makes one.
class CourtScenes {
 public:
  static void Register();
  static void Build(int court);
};

}  // namespace suite

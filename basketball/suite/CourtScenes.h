#pragma once
#include <string>

namespace sv {
class Scene;
}

namespace suite {

// The suite's court scenes "S1" to "S5": the court, the shot camera, the controller of the
// chosen kind of play, the single-player screens and the level chain's canvas (the challenge
// and a failed mission report there). A court loaded with no suite global object makes one.
class CourtScenes {
 public:
  static constexpr int kCourts = 5;

  static void Register();
  // "S1" ... "S5".
  static std::string Name(int court);
  static void Build(int court);
};

}  // namespace suite

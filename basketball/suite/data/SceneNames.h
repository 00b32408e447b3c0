#pragma once
#include <string>

namespace suite {

// The suite's scenes by name: its own start, menu and loading scenes and the courts "S1" to
// "S5". The arcade shell has a loading scene of its own; the suite's names carry the "Suite."
// prefix so the scene table holds both. The names live apart from the scene builders so that
// every screen that sends the player on can name the scene without building it.
class SceneNames {
 public:
  static constexpr const char* kStartScene = "Suite.StartScene";
  static constexpr const char* kMenuScene = "Suite.MenuScene";
  static constexpr const char* kLoadingScene = "Suite.LoadingScene";
  static constexpr int kCourts = 5;

  // "S1" ... "S5".
  static std::string Court(int court) { return "S" + std::to_string(court); }
};

}  // namespace suite

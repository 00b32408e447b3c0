#pragma once

namespace hub {

// The chain's progress as the preference store keeps it: the game to resume ("LevelName",
// also the build index of its scene) and the running level count ("LevelNumber").
class ChainProgress {
 public:
  static constexpr const char* kLevelName = "LevelName";
  static constexpr const char* kLevelNumber = "LevelNumber";
  static constexpr const char* kFirstTime = "FirstTime";

  static int StoredGame();
  static void StoreGame(int game);
  static int LevelNumber();
  static void RaiseLevelNumber();
};

}  // namespace hub

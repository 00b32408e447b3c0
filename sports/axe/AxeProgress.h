#pragma once
#include <string>

namespace axe {

// The stand-alone axe game's levels: one scene per layout, named "Axe level " + number (from
// 1). A won level stores 1 under its scene's name, which opens the next level's button: the
// button with index i opens by the key "Axe level " + i, the first always. The bare keys "0",
// "1", … of older stores (shared with another game's keys) are read once into these.
class AxeProgress {
 public:
  static constexpr const char* kMainMenu = "MainMenu";
  static constexpr const char* kMenuLayoutKey = "AxeMenuLayout";
  static constexpr const char* kMovedKey = "AxeLevelKeysMoved";

  static std::string LevelScene(int level) { return "Axe level " + std::to_string(level); }
  // The key of level button `index`: the scene name of the level before it.
  static std::string ButtonKey(int index) { return LevelScene(index); }
  static void CarryOver();
};

}  // namespace axe

#pragma once
#include <string>

namespace hub {

// What the casual games keep between visits: the coin wallet they share with other games, and
// per game the index of the layout to show next.
class CasualProgress {
 public:
  static constexpr const char* kCoins = "Coins";

  static int Coins();
  static void AddCoins(int amount);
  // The layout index stored under `key` (0 when none). A stored index outside the game's
  // `count` layouts (a damaged store, a game that lost layouts) is logged and read as 0.
  static int Layout(const std::string& key, int count);
  // Moves `key` on to the next of `count` layouts, back to 0 after the last. A stored index
  // outside the layouts (a damaged store) moves to 0 too, so the game after it starts over.
  static void AdvanceLayout(const std::string& key, int count);
};

}  // namespace hub

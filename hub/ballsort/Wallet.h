#pragma once

namespace sv {
class Text;
}

namespace hub {

// The counters the sorting games pay into: the coin wallet all the games share ("Coins") and
// the running count of levels the stand-alone sorts have passed ("Levelindex").
class Wallet {
 public:
  static constexpr const char* kCoins = "Coins";
  static constexpr const char* kLevelindex = "Levelindex";
  static constexpr int kLevelCoins = 50;

  // Adds `amount` to the counter stored under `key` (0 when absent).
  static void Raise(const char* key, int amount);
  // Shows the stored coins in `label`, when there is one.
  static void ShowCoins(sv::Text* label);
};

}  // namespace hub

#pragma once

namespace sv {
class Text;
}

namespace hub {

// The shared coin wallet "Coins" as the tap-to-pair games pay into it and show it.
class PairCoins {
 public:
  static constexpr const char* kKey = "Coins";
  static constexpr int kPerPair = 20;

  static int Held();
  static void PayPair();
  static void Show(sv::Text* label);
};

}  // namespace hub

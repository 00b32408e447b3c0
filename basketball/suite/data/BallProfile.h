#pragma once
#include <optional>
#include <string>

#include "basketball/suite/data/SuiteTypes.h"
#include "platform/render/Material.h"
#include "platform/ui/Sprite.h"

namespace suite {

// One ball of the catalogue: its look, its ratings and its price. Whether it is owned lives in
// the preference store under "Ball_" + name, as the text "True" or "False".
struct BallProfile {
  int id = 0;
  std::string ballID;
  std::string name;
  std::optional<sv::Sprite> imageSprite;
  sv::MaterialPtr mat;
  float speed = 0;
  float grip = 0;
  MoneyType costType = MoneyType::Coin;
  int price = 0;

  // Any text but "true" in any letter case reads as not owned.
  bool IsBuy() const;
  void SetIsBuy(bool owned) const;
  // Coins for a coin price; any other currency is cash.
  MoneyType Currency() const { return costType == MoneyType::Coin ? MoneyType::Coin : MoneyType::Cash; }
  BallProfile GetClone() const { return *this; }
  std::string OwnedKey() const { return "Ball_" + name; }
};

}  // namespace suite

#pragma once

#include <optional>
#include <vector>

#include "platform/ui/Sprite.h"

namespace suite {

// The currency marks of the suite's screens, drawn in code: a gold coin, a green cash note
// disc and a blue experience disc, 48 pixels across.
struct SuiteIcons {
  static sv::Sprite Coin();
  static sv::Sprite Cash();
  static sv::Sprite Xp();
  // The hoop's bonus signs: 2, 4 and 6 points, a ball, five seconds.
  static std::vector<std::optional<sv::Sprite>> HoopBonuses();
};

}  // namespace suite

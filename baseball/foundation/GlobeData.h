#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace baseball {

// The baseball game's constants. Static members only; more constants join this class as the
// parts of the game that read them are built.
class GlobeData {
 public:
  // The user's team name: a team whose UserName equals it is the user's.
  static inline const std::string UserName = "Dallas Giants";

  // Uniforms and bats in the shop; the career's owned flags have one place more (index = id).
  static constexpr int ClothNum = 11;
  static constexpr int BatNum = 11;
  // Highest coach upgrade level.
  static constexpr int UpgradeLevel = 20;
  // Highest user level: from it on the level table gives no tasks.
  static constexpr int MaxLevel = 50;

  // Spans in 100-nanosecond ticks.
  static constexpr int64_t dayTime = 864'000'000'000;
  static constexpr int64_t hourTime = 36'000'000'000;

  // The positions each roster slot 0..21 accepts (EPlayerPosition flags): a player fits a slot
  // when the mask AND his position is not 0.
  static constexpr std::array<int, 22> RosterPositionNum = {
      1,    2,    4,    8,    16,   288,  320,   384,   1023,  1023,  1023,
      1023, 1024, 1024, 1024, 1024, 1024, 14336, 14336, 14336, 14336, 14336};

  // The start of the next day after t: T - (T mod dayTime) with T = t + dayTime, in signed 64-bit
  // arithmetic (so a negative time rounds toward zero, as the stored times always have).
  static int64_t StartOfNextDay(int64_t t);
};

}  // namespace baseball

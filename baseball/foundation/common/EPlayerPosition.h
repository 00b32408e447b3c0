#pragma once

namespace baseball {

// Fielding positions of a player; a set of flags, so a row may name several of them.
enum class EPlayerPosition : int {
  None = 0,
  Catcher = 1,
  FirstBase = 2,
  SecondBase = 4,
  ThirdBase = 8,
  Shortstop = 16,
  LeftField = 32,
  CenterField = 64,
  RightField = 128,
  Outfield = 256,
  DesignatedHitter = 512,
  Starter = 1024,
  LongRelief = 2048,
  MiddleRelief = 4096,
  ShortRelief = 8192,
  All = 16383,
};

constexpr EPlayerPosition operator|(EPlayerPosition a, EPlayerPosition b) {
  return static_cast<EPlayerPosition>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr EPlayerPosition operator&(EPlayerPosition a, EPlayerPosition b) {
  return static_cast<EPlayerPosition>(static_cast<int>(a) & static_cast<int>(b));
}

// Exactly one of the four pitcher positions; every other value, a set of several positions
// too, counts as a batter's.
constexpr bool IsPitcherPosition(EPlayerPosition position) {
  switch (position) {
    case EPlayerPosition::Starter:
    case EPlayerPosition::LongRelief:
    case EPlayerPosition::MiddleRelief:
    case EPlayerPosition::ShortRelief:
      return true;
    default:
      return false;
  }
}

}  // namespace baseball

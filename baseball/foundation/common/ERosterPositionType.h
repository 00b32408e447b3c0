#pragma once

namespace baseball {

// The 22 roster slots (0..11 batters, 12..21 pitchers, SP1 the ace) and Inactive for an owned
// player without a slot.
enum class ERosterPositionType : int {
  Catcher = 0,
  FirstBase = 1,
  SecondBase = 2,
  ThirdBase = 3,
  Shortstop = 4,
  LeftField = 5,
  CenterField = 6,
  RightField = 7,
  DesignatedHitter = 8,
  Sub1 = 9,
  Sub2 = 10,
  Sub3 = 11,
  SP1 = 12,
  SP2 = 13,
  SP3 = 14,
  SP4 = 15,
  SP5 = 16,
  LongRelief = 17,
  RP1 = 18,
  RP2 = 19,
  SetupMan = 20,
  Closer = 21,
  Inactive = 22,
};

}  // namespace baseball

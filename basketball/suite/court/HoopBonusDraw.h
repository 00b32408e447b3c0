#pragma once
#include "basketball/suite/court/ShotTypes.h"

namespace suite {

// One bonus drawn for the hoop: its kind and value, and which sign and edge colour show it.
struct HoopBonusDraw {
  HoopBonusType type = HoopBonusType::NONE;
  int value = 0;
  int sprite = 0;
  int color = 0;

  // `n` in 1..100 picks the kind from the score and ball chances (time takes the rest); `m` in
  // 1..99 picks 2, 4 or 6 points in equal thirds.
  static HoopBonusDraw Pick(int n, int m, int scorePercent, int ballPercent);
};

}  // namespace suite

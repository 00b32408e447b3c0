/*
 * Turns two rolls into one hoop bonus, with no state or randomness of its own.
 */
#include "basketball/suite/court/HoopBonusDraw.h"

namespace suite {

HoopBonusDraw HoopBonusDraw::Pick(int n, int m, int scorePercent, int ballPercent) {
  // With chances of 50 and 30, n up to 50 gives points, 51 to 80 a ball and 81 to 100 time; m = 40
  // is third 1, worth 4 points.
  if (n <= scorePercent) {
    int third = m <= 33 ? 0 : m <= 66 ? 1 : 2;
    return {HoopBonusType::SCORE, 2 + 2 * third, third, third};
  }
  if (n <= scorePercent + ballPercent) return {HoopBonusType::BALL, 1, 3, 1};
  return {HoopBonusType::TIME, 5, 4, 0};
}

}  // namespace suite

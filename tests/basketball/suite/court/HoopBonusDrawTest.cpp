/*
 * Pins down how two rolls from 1 to 100 become a hoop bonus: the first is measured against the
 * chances to choose the kind, the second sets the size of a score bonus.
 */
#include <gtest/gtest.h>

#include "basketball/suite/court/HoopBonusDraw.h"

namespace suite {
namespace {

TEST(HoopBonusDraw, DrawTableAtItsThresholds) {
  struct Case {
    int n, m, score, ball;
    HoopBonusType type;
    int value, sprite, color;
  };
  // With chances 75 and 25, a first roll of 75 still gives points and 76 gives a ball; with 75 and
  // 0, 76 falls through to time. For points, second rolls up to 33 give 2, up to 66 give 4, and
  // above that 6.
  const Case cases[] = {
      {100, 33, 100, 0, HoopBonusType::SCORE, 2, 0, 0},
      {1, 34, 100, 0, HoopBonusType::SCORE, 4, 1, 1},
      {50, 66, 100, 0, HoopBonusType::SCORE, 4, 1, 1},
      {50, 67, 100, 0, HoopBonusType::SCORE, 6, 2, 2},
      {75, 99, 75, 25, HoopBonusType::SCORE, 6, 2, 2},
      {76, 1, 75, 25, HoopBonusType::BALL, 1, 3, 1},
      {100, 1, 75, 25, HoopBonusType::BALL, 1, 3, 1},
      {76, 1, 75, 0, HoopBonusType::TIME, 5, 4, 0},
      {100, 1, 75, 0, HoopBonusType::TIME, 5, 4, 0},
  };
  for (const auto& c : cases) {
    HoopBonusDraw d = HoopBonusDraw::Pick(c.n, c.m, c.score, c.ball);
    EXPECT_EQ(d.type, c.type) << c.n << "/" << c.m;
    EXPECT_EQ(d.value, c.value) << c.n << "/" << c.m;
    EXPECT_EQ(d.sprite, c.sprite) << c.n << "/" << c.m;
    EXPECT_EQ(d.color, c.color) << c.n << "/" << c.m;
  }
}

// 100/0/0 only shows points; 75/25/0 never time; 75/0/25 never a ball.
TEST(HoopBonusDraw, ChancesExcludeKinds) {
  for (int n = 1; n <= 100; ++n) {
    EXPECT_EQ(HoopBonusDraw::Pick(n, 50, 100, 0).type, HoopBonusType::SCORE);
    EXPECT_NE(HoopBonusDraw::Pick(n, 50, 75, 25).type, HoopBonusType::TIME);
    EXPECT_NE(HoopBonusDraw::Pick(n, 50, 75, 0).type, HoopBonusType::BALL);
  }
}

}  // namespace
}  // namespace suite

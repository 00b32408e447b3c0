/*
 * Pins down the rules for a defensive wall: how many figures stand for a given angle, which sign
 * the angle has, and where the figures go. The rules take plain values, so no scene is loaded.
 */
#include "sports/soccer/WallRules.h"

#include <gtest/gtest.h>

#include <cmath>

namespace soccer {
namespace {

using W = WallRules;

TEST(WallRules, FewerFiguresStandTheWiderTheAngle) {
  // The sign does not matter, and each full 10 degrees costs one figure until 2 are left: 9.9
  // gives 6, 10 gives 5.
  struct Case {
    float angle;
    int figures;
  } cases[] = {{0, 6},   {9.9f, 6}, {-9.9f, 6}, {10, 5}, {19.9f, 5}, {-20, 4},
               {29.9f, 4}, {30, 3}, {-39.9f, 3}, {40, 2}, {-75, 2}};
  for (const auto& c : cases) EXPECT_EQ(W::FigureCount(c.angle), c.figures) << c.angle;
}

TEST(WallRules, TheAngleIsPositiveLeftOfTheCentreLine) {
  EXPECT_NEAR(W::Angle({0, 0, -18}), 0, 1e-4f);
  EXPECT_NEAR(W::Angle({-10, 0, -10}), 45, 1e-4f);
  EXPECT_NEAR(W::Angle({10, 0, -10}), -45, 1e-4f);
  EXPECT_TRUE(W::NearPostLeft(W::Angle({-3, 0, -18})));
  EXPECT_FALSE(W::NearPostLeft(W::Angle({3, 0, -18})));
}

TEST(WallRules, TheWallStandsElevenMetresOutAcrossTheLineToTheNearPost) {
  // From (-4, 0, -22) toward the left post (-3.66, 0, 0): half way in depth.
  const sv::Vector3 ball{-4, 0, -22};
  const auto spots = W::Spots(ball, {-3.66f, 0, 0}, 3);
  ASSERT_EQ(spots.size(), 3u);
  // Half the depth covers half of the 0.34 sideways, so meetX is -3.83 and the figures stand at
  // -4.33, -3.83 and -3.33.
  const float meetX = -4 + 0.34f / 2;
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(spots[i].z, -11, 1e-4f);
    EXPECT_EQ(spots[i].y, 0);
    // Left of the centre line the wall runs from the post's line toward the middle.
    EXPECT_NEAR(spots[i].x, meetX - 0.5f + 0.5f * i, 1e-4f) << i;
  }
  const auto right = W::Spots({4, 0, -22}, {3.66f, 0, 0}, 2);
  EXPECT_NEAR(right[0].x, 4 - 0.17f + 0.5f, 1e-4f);
  EXPECT_NEAR(right[1].x, 4 - 0.17f, 1e-4f);
}

}  // namespace
}  // namespace soccer

/*
 * Checks the kick's rules as pure functions of numbers: forward speed by distance, the turn toward
 * the goal, which swipes count, the velocity a swipe gives, and the budgets and layouts by stored
 * level. Screen size enters through factors computed once and passed on, so no window or scene is
 * needed.
 */
#include "sports/soccer/KickRules.h"

#include <gtest/gtest.h>

namespace soccer {
namespace {

using R = KickRules;

// The speed grows evenly from 18 to 30, so the middle of the range gives 24. Depths of -5 and -40
// lie outside it and take the end values.
TEST(KickRules, ForwardSpeedRisesWithDistanceAndIsClampedOutsideTheSpotRange) {
  struct Case {
    float depth, speed;
  } cases[] = {
      {-R::kDistanceMinZ, 18}, {R::kDistanceMinZ, 18}, {-R::kDistanceMaxZ, 30},
      {-(R::kDistanceMinZ + R::kDistanceMaxZ) / 2, 24}, {-5, 18}, {-40, 30},
  };
  for (const auto& c : cases) EXPECT_NEAR(R::SpeedAt(c.depth), c.speed, 1e-4f) << c.depth;
}

// The goal's centre is the origin, so from (-10, -10) it lies equally far to the right and ahead,
// a turn of 45 degrees.
TEST(KickRules, TheSpotFacesTheGoalCentre) {
  EXPECT_NEAR(R::YawToGoal(0, -18), 0, 1e-4f);
  EXPECT_NEAR(R::YawToGoal(-10, -10), 45, 1e-4f);
  EXPECT_NEAR(R::YawToGoal(10, -10), -45, 1e-4f);
}

TEST(KickRules, OnlyALongEnoughUpwardSwipeKicks) {
  const float least = R::ScreenFactors(720, 1280).minDistance;
  // The shortest swipe scales with the screen's height: 100 at 960 becomes about 133.3 at 1280.
  EXPECT_NEAR(least, 1280 * 100 / 960.0f, 1e-3f);
  EXPECT_TRUE(R::Kicks({0, least}, least)) << "exactly the shortest swipe kicks";
  EXPECT_TRUE(R::Kicks({-200, 10}, least)) << "long and a little upward";
  EXPECT_FALSE(R::Kicks({0, least - 1}, least));
  EXPECT_FALSE(R::Kicks({900, 0}, least)) << "sideways never";
  EXPECT_FALSE(R::Kicks({0, -900}, least)) << "downward never";
}

// The vertical factors divide by the height and the sideways one by the width.
TEST(KickRules, ScreenFactorsScaleWithTheScreen) {
  const auto f = R::ScreenFactors(720, 1280);
  EXPECT_FLOAT_EQ(f.up, 16.32f / 1280);
  EXPECT_FLOAT_EQ(f.down, 5.76f / 1280);
  EXPECT_FLOAT_EQ(f.leftRight, 15.04f / 720);
}

// The sideways speed is the aim's x / z times the forward speed, so {2, 0, 10} at 20 gives 4. The
// upward speed is the swipe's height times the factor, 400 * 0.01 = 4.
TEST(KickRules, KickVelocityAimsSidewaysByTheAimAndRefusesAimsBehindTheBall) {
  const auto straight = R::KickVelocity({0, 3, 10}, 400, 0.01f, 20);
  ASSERT_TRUE(straight);
  EXPECT_NEAR(straight->x, 0, 1e-5f);
  EXPECT_NEAR(straight->y, 4, 1e-5f) << "the swipe's height lifts it; the aim's does not";
  EXPECT_NEAR(straight->z, 20, 1e-5f);
  EXPECT_NEAR(R::KickVelocity({2, 0, 10}, 0, 0.01f, 20)->x, 4, 1e-4f);
  EXPECT_NEAR(R::KickVelocity({-2, 0, 10}, 0, 0.01f, 20)->x, -4, 1e-4f);
  // Nearly level with the ball the sideways speed would run away: it is held.
  EXPECT_NEAR(R::KickVelocity({10, 0, 0.01f}, 0, 0.01f, 20)->x, 20 * R::kMaxSideRatio, 1e-3f);
  EXPECT_FALSE(R::KickVelocity({1, 0, 0}, 0, 0.01f, 20));
  EXPECT_FALSE(R::KickVelocity({1, 0, -5}, 0, 0.01f, 20));
}

TEST(KickRules, KickAndBottleBudgetsByStoredLevel) {
  const int kicks[] = {7, 7, 8, 10, 5, 99, 99};
  const int kickLevels[] = {-3, 0, 1, 2, 3, 4, 12};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(R::KicksFor(kickLevels[i], 99), kicks[i]) << kickLevels[i];
  // The second argument is returned for levels outside the list, here 7 and -1. A negative level
  // counts as level 0 for kicks but not for bottles.
  const int bottles[] = {1, 2, 3, 2, 3, 4, 6, 42};
  for (int level = 0; level < 8; ++level) EXPECT_EQ(R::BottlesFor(level, 42), bottles[level]);
  EXPECT_EQ(R::BottlesFor(-1, 42), 42);
}

TEST(KickRules, StoredLevelsWrapIntoTheLayouts) {
  EXPECT_EQ(R::LayoutIndex(3, 7), 3);
  EXPECT_EQ(R::LayoutIndex(7, 7), 0);
  EXPECT_EQ(R::LayoutIndex(9, 7), 2);
  // In C++ -1 % 7 is -1, so a negative level needs a further step to land on 6. With no layouts at
  // all the index is 0, as a division by zero must not happen.
  EXPECT_EQ(R::LayoutIndex(-1, 7), 6);
  EXPECT_EQ(R::LayoutIndex(5, 0), 0);
  EXPECT_EQ(R::NextLevel(0, 7), 1);
  EXPECT_EQ(R::NextLevel(5, 7), 6);
  EXPECT_EQ(R::NextLevel(6, 7), 0) << "the last level starts the levels over";
  // Wrapping 40 first would give 5 and then 6; a level past the last starts over instead.
  EXPECT_EQ(R::NextLevel(40, 7), 0);
}

}  // namespace
}  // namespace soccer

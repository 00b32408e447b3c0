/*
 * Checks the tennis rules as plain functions, without a scene or physics. PowerBarStep returns the
 * new fill and also writes the direction of the bar back through `delta`; the others only return a
 * result. Many cases sit exactly on a limit and just beyond it, because whether the limit itself
 * counts is part of the rule.
 */
#include "sports/tennis/TennisRules.h"

#include <gtest/gtest.h>

namespace tennis {
namespace {

struct BarCase {
  float fill, delta, wantFill, wantDelta;
};

// One frame of 0.1 s at speed 1 and slowdown 4.
TEST(PowerBar, RateFloorSlowdownAndTurns) {
  // The step is rate times time. From 0.5 the rate is 0.5, so 0.1 s adds 0.05 and gives 0.55. From
  // 0.96 the step of 0.096 is divided by 4 while rising, giving 0.984, but is taken whole while
  // falling, giving 0.864.
  const BarCase cases[] = {
      {0.0f, 1, 0.02f, 1},      // the rate is at least 0.2
      {0.5f, 1, 0.55f, 1},      // the rate is the fill
      {0.96f, 1, 0.984f, 1},    // slowed above 0.95 while rising
      {0.96f, -1, 0.864f, -1},  // not while falling
      {0.985f, 1, 1.0f, -1},   // kept within the bar, and above 0.99 it turns down
      {0.04f, -1, 0.02f, 1},    // below 0.03 it turns up
      {0.05f, -1, 0.03f, -1},   // exactly 0.03 does not turn
  };
  for (const BarCase& c : cases) {
    // A copy, because the step may turn the direction around and the case is const.
    float delta = c.delta;
    EXPECT_NEAR(TennisRules::PowerBarStep(c.fill, delta, 4, 1, 0.1f), c.wantFill, 1e-5f)
        << "from " << c.fill;
    EXPECT_EQ(delta, c.wantDelta) << "from " << c.fill;
  }
}

TEST(PowerBar, StaysWithinTheBar) {
  float delta = 1;
  // Speed 100 over a whole second overshoots either end by far, so only the limits of the bar can
  // give exactly 1 and 0.
  EXPECT_EQ(TennisRules::PowerBarStep(0.99f, delta, 1, 100, 1), 1.0f);
  delta = -1;
  EXPECT_EQ(TennisRules::PowerBarStep(0.1f, delta, 1, 100, 1), 0.0f);
}

TEST(Serve, VelocityGrowsWithTheFillAndKeepsTheLift) {
  const sv::Vector3 dir{0, 0, 1};
  // A force of 10 becomes 8 with an empty bar and 11 with a full one. The lift of 5 arrives in y
  // unchanged, even at half fill.
  EXPECT_NEAR(TennisRules::ServeVelocity(dir, 10, 0, 5).z, 8, 1e-5f);
  EXPECT_NEAR(TennisRules::ServeVelocity(dir, 10, 1, 5).z, 11, 1e-5f);
  EXPECT_NEAR(TennisRules::ServeVelocity(dir, 10, 0.5f, 5).y, 5, 1e-5f);
}

TEST(Serve, PowerAndDiamondThresholds) {
  EXPECT_TRUE(TennisRules::EarnsDiamond(0.96f, false));
  EXPECT_FALSE(TennisRules::EarnsDiamond(0.95f, false));
  EXPECT_FALSE(TennisRules::EarnsDiamond(0.99f, true)) << "not in a bonus round";
}

TEST(Court, OutOnlyBeyondTheBaselineAndOnlyForThePlayersBall) {
  // The limit of 3.75 still counts as in, and the opponent's ball is not out even at 5.
  EXPECT_TRUE(TennisRules::IsOut(true, 3.76f));
  EXPECT_FALSE(TennisRules::IsOut(true, 3.75f));
  EXPECT_FALSE(TennisRules::IsOut(false, 5.0f));
}

TEST(Court, TheOpponentReachesOneAndAThirdToEitherSide) {
  EXPECT_TRUE(TennisRules::Reaches(1.3f));
  EXPECT_TRUE(TennisRules::Reaches(-1.3f));
  EXPECT_FALSE(TennisRules::Reaches(1.31f));
  EXPECT_FALSE(TennisRules::Reaches(-1.31f));
}

TEST(Court, VolumesJudgeByTheLastHitter) {
  // The first argument is true for the net and false for the court, the second is true for the
  // player's ball. The player wins just when the two differ.
  EXPECT_FALSE(TennisRules::PlayerWins(true, true)) << "the player's ball in the net";
  EXPECT_TRUE(TennisRules::PlayerWins(true, false));
  EXPECT_TRUE(TennisRules::PlayerWins(false, true)) << "the player's ball comes down in court";
  EXPECT_FALSE(TennisRules::PlayerWins(false, false));
}

TEST(Aim, ASwipeRightAimsTowardNegativeXWithinTheRange) {
  // A swipe of 100 at 0.01 makes 1, with the sign turned around. One of 1000 would make 10 and is
  // held at 2.5.
  EXPECT_NEAR(TennisRules::AimX(100, 0.01f, 2.5f), -1, 1e-5f);
  EXPECT_NEAR(TennisRules::AimX(-100, 0.01f, 2.5f), 1, 1e-5f);
  EXPECT_EQ(TennisRules::AimX(1000, 0.01f, 2.5f), -2.5f);
  EXPECT_EQ(TennisRules::AimX(-1000, 0.01f, 2.5f), 2.5f);
}

TEST(Match, PointsToWinRunOneToFiveAndBack) {
  // A stored 9, beyond the usual range, also goes back to 1 and not on to 10.
  const int next[][2] = {{1, 2}, {2, 3}, {4, 5}, {5, 1}, {9, 1}};
  for (const auto& [stored, want] : next) EXPECT_EQ(TennisRules::NextPointsToWin(stored), want);
}

TEST(Match, MatchPointWhenEitherSideIsOnePointAway) {
  struct Case {
    int player, opponent;
    bool matchPoint;
  };
  // The goal is 3, so either side standing at 2 is enough; at 1-1 both still need two points.
  const Case cases[] = {{2, 0, true}, {2, 1, true}, {0, 2, true}, {1, 1, false}, {0, 0, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(TennisRules::MatchPoint(c.player, c.opponent, 3), c.matchPoint)
        << c.player << "-" << c.opponent;
  }
}

}  // namespace
}  // namespace tennis

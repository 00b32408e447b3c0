/*
 * Checks the hit challenge's arithmetic with tables of inputs and expected results: level targets,
 * scores, carries and camera angles come from static functions that need no scene. Only the wall
 * lookup goes through a live component, so that test alone starts a headless application.
 */
#include <gtest/gtest.h>

#include <climits>

#include "baseball/play/HitChallenge.h"
#include "platform/core/GameObject.h"
#include "tests/support/TestApp.h"

namespace baseball {
namespace {

TEST(HitChallengeRules, LevelSetsTargetAndPitches) {
  struct Row {
    int level, target, pitches;
  };
  // Each level adds 500 points and two pitches to 1500 and 7: level 3 gives 1500 + 1500 = 3000 and
  // 7 + 6 = 13. A negative level plays as level 0.
  for (const Row& row :
       {Row{0, 1500, 7}, Row{1, 2000, 9}, Row{3, 3000, 13}, Row{-4, 1500, 7},
        // A damaged store's huge level plays as the highest, without overflow.
        Row{INT_MAX, 1500 + 500 * HitChallenge::kMaxLevel, 7 + 2 * HitChallenge::kMaxLevel}}) {
    const HitChallenge::Targets t = HitChallenge::ForLevel(row.level);
    EXPECT_EQ(t.TargetScore, row.target) << row.level;
    EXPECT_EQ(t.challengeBall, row.pitches) << row.level;
  }
}

TEST(HitChallengeRules, ScoreGrowsWithTheStreakAndHomeRuns) {
  struct Row {
    int streak;
    float distance;
    bool homeRun;
    int score;
  };
  // The rows fit distance x 3.28 x a factor, with the fraction dropped. The factor starts at 1,
  // gains 0.1 per further hit up to 1.5, and a home run adds 0.5 to it: 120 x 3.28 x (1.2 + 0.5) =
  // 669.1 scores 669.
  for (const Row& row :
       {Row{1, 100, false, 328}, Row{2, 100, false, 360}, Row{3, 100, false, 393},
        Row{4, 100, false, 426}, Row{5, 100, false, 459}, Row{6, 100, false, 492},
        Row{7, 100, false, 492}, Row{3, 120, true, 669}, Row{6, 120, true, 787},
        Row{9, 120, true, 787}, Row{1, 120, true, 590}, Row{1, 30.5f, false, 100}}) {
    EXPECT_EQ(HitChallenge::GetScore(row.streak, row.distance, row.homeRun), row.score)
        << "streak " << row.streak << " distance " << row.distance;
  }
}

TEST(HitChallengeRules, CarryStopsAtTheWallOrGoesOut) {
  struct Row {
    float drawn, wall, carry;
    bool homeRun;
  };
  // Only a draw more than 10 beyond the wall goes out: 105 against 95 stops at 95, 105.5 becomes a
  // carry of 120.
  for (const Row& row :
       {Row{80, 95, 80, false}, Row{100, 95, 95, false}, Row{105, 95, 95, false},
        Row{105.5f, 95, 120, true}, Row{120, 109, 120, true}, Row{120, 110, 110, false},
        // No wall met: (300, 100, 300) is far beyond any carry.
        Row{120, 436.1f, 120, false}}) {
    const HitChallenge::Carry c = HitChallenge::PlanCarry(row.drawn, row.wall);
    EXPECT_FLOAT_EQ(c.fDistance, row.carry) << row.drawn << " at a wall " << row.wall;
    EXPECT_EQ(c.isHomeRun, row.homeRun) << row.drawn << " at a wall " << row.wall;
  }
}

TEST(HitChallengeRules, CameraAngleFollowsTheFlightsQuadrant) {
  const sv::Vector3 home(0.5f, 1, 0.5f);
  struct Row {
    sv::Vector3 to;
    float angle;
  };
  // Angles turn from +x toward +z around home, ignoring height. An offset of (-10, -10) reads 225,
  // not -135, while (10, -10) stays at -45.
  for (const Row& row :
       {Row{{10.5f, 0, 10.5f}, 45}, Row{{0.5f, 0, 20}, 90}, Row{{-9.5f, 0, 10.5f}, 135},
        Row{{-9.5f, 0, -9.5f}, 225}, Row{{10.5f, 0, -9.5f}, -45}, Row{{20, 0, 0.5f}, 0}}) {
    EXPECT_NEAR(HitChallenge::CameraRelativeHitAngle(home, row.to), row.angle, 1e-3f)
        << row.to.x << ", " << row.to.z;
  }
}

TEST(HitChallengeRules, WallPointWithoutWallsIsFarAway) {
  sv::test::TestApp app;
  app.LoadScene("Empty", [](sv::Scene&) {
    sv::GameObject::Create("HitChallenge")->AddComponent<HitChallenge>();
  });
  const sv::Vector3 p = HitChallenge::instance->GetWallPosAndHeight(45);
  EXPECT_EQ(p, sv::Vector3(300, 100, 300));
}

}  // namespace
}  // namespace baseball

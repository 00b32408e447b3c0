/*
 * Sets career or game statistics, runs the end-of-game grading and reads back the stored grade,
 * from 0 for none to 3 for gold. The thresholds come from the achievement table at run time, so
 * the expected grades follow the data. Passing a null game leaves just the career totals to grade.
 */
#include <gtest/gtest.h>

#include "baseball/match/game/Achievements.h"
#include "platform/log/Debug.h"
#include "tests/baseball/foundation/fixtures/CareerFixture.h"

namespace baseball::testing {
namespace {

// The grading after a game, on a running root with a new career.
class AchievementsTest : public CareerTest {
 protected:
  // The first achievement of the table counting `kind`.
  int IndexOf(EAchievements kind) {
    // Gives -1 when no row counts the kind, which Grade would cast to a huge index.
    for (int i = 0; i < MyAchievementData::AchievementCount; ++i) {
      if (Table().GetById(i).Type == kind) return i;
    }
    return -1;
  }
  const AchievementDataList& Table() { return tables().AchievementDataList; }
  // Returns a reference, so a test sets the career's wins by assigning to it.
  int& Wins() { return team().statsData.allGame[static_cast<size_t>(ETeamStats::Wins)]; }
  int Grade(int index) { return team().achievementData.lockNum[static_cast<size_t>(index)]; }
};

TEST_F(AchievementsTest, ThresholdsAreReachedWhenMetAndAnAutomaticGameGradesOnlyCareerTotals) {
  const int wins = IndexOf(EAchievements::TotalUserWins);
  const int hits = IndexOf(EAchievements::TotalTeamHitsInAGame);
  ASSERT_GE(wins, 0);
  ASSERT_GE(hits, 0);
  const Achievement a = Table().GetById(wins);
  struct Case {
    // Each value sits on a threshold or one below it, so an off-by-one comparison shows up.
    int value, grade;
  } cases[] = {{a.iNeededForBronze - 1, 0}, {a.iNeededForBronze, 1}, {a.iNeededForSilver, 2},
               {a.iNeededForGold - 1, 2}, {a.iNeededForGold, 3}};
  for (const Case& c : cases) {
    Wins() = c.value;
    Achievements::UpdateUserAchievementDataAtEndOfGame(nullptr, false);
    EXPECT_EQ(Grade(wins), c.grade) << c.value;
  }
  // A silver grade is planted by hand; without a game there are no hits to judge, so it must
  // survive.
  team().achievementData.lockNum[static_cast<size_t>(hits)] = 2;
  Achievements::UpdateUserAchievementDataAtEndOfGame(nullptr, false);
  EXPECT_EQ(Grade(hits), 2);
  // The logged number is the index times ten plus the grade: index 4 at gold gives 43.
  EXPECT_TRUE(sv::Debug::Contains("Achievement AchievementComplete " + std::to_string(wins * 10 + 3)));
}

TEST_F(AchievementsTest, ASingleGameAchievementFollowsTheLastGameBothWays) {
  const int hits = IndexOf(EAchievements::TotalTeamHitsInAGame);
  const Achievement a = Table().GetById(hits);
  GameData game;
  game.HomeTeam = std::make_shared<TeamData>();
  game.VisitingTeam = std::make_shared<TeamData>();
  game.VisitingTeam->TeamStats.Set(EStats::Hits, a.iNeededForGold);
  Achievements::UpdateUserAchievementDataAtEndOfGame(&game, false);
  EXPECT_EQ(Grade(hits), 3);
  // The same figures on the other side are not the user's.
  Achievements::UpdateUserAchievementDataAtEndOfGame(&game, true);
  // With true the home side is graded; it has no hits, so the gold is taken back to 0.
  EXPECT_EQ(Grade(hits), 0);
}

}  // namespace
}  // namespace baseball::testing

#include <gtest/gtest.h>

#include <set>

#include "tests/baseball/foundation/fixtures/CareerFixture.h"
#include "tests/baseball/foundation/fixtures/TableFixture.h"

namespace baseball::testing {
namespace {

// Whole competitions played automatically through the booking rules, as the ready screen plays
// them: the user's roster against the next opponent, then the booking, which saves each game.
class CareerSimulation : public CareerTest {
 protected:
  // Plays the next game against `opponent`; `force` decides it (else the simulation does).
  void PlayAndBook(EMatchType type, const RosterData& opponent, std::optional<bool> force = {}) {
    int user = 0;
    int other = 0;
    bool won = root().AutoGame(*team().rosterData, opponent, user, other);
    if (force && *force != won) {
      std::swap(user, other);
      won = *force;
    }
    root().StoreMatchupGameResult(type, won, true, user, other, user + 5);
  }

  // Plays a whole season; returns the games booked. Each game saves once.
  int PlaySeason(SeasonType type, std::optional<bool> force = {}) {
    team().seasonData = tables().GetMySeasonData(team().seasonDiffNum, type);
    int games = 0;
    while (team().seasonData && !team().matchResult) {
      const std::shared_ptr<RosterData> opponent = team().seasonData->GetRosterData();
      EXPECT_TRUE(opponent) << "game " << team().seasonData->gameNum;
      if (!opponent || games > 40) break;
      const int before = flushes;
      PlayAndBook(EMatchType::LeagueGame, *opponent, force);
      EXPECT_EQ(flushes, before + 1);
      ++games;
      // The shell shows a regular-season result that leads into the play-offs and goes on.
      if (team().matchResult && team().matchResult->type == 0 && team().matchResult->isFinal) {
        team().matchResult = nullptr;
      }
    }
    return games;
  }
};

TEST_F(CareerSimulation, WholeLongSeasonsRunToTheirEndOnManySeeds) {
  std::set<int> ends;  // 0 out after the regular season, 1..3 out in a round, 4 champion
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    sv::Random::InitState(seed);
    team().matchResult = nullptr;
    const int games = PlaySeason(SeasonType::LONG);
    ASSERT_TRUE(team().matchResult) << seed;
    const MatchResultData result = *team().matchResult;
    if (result.type == 0) {
      EXPECT_EQ(games, 30);
      EXPECT_FALSE(team().seasonData);
      ends.insert(0);
    } else {
      EXPECT_EQ(result.type, 1);
      EXPECT_GE(games, 32);
      EXPECT_LE(games, 39);
      ends.insert(result.rank);
    }
    team().seasonData = nullptr;  // the shell drops a finished season
  }
  EXPECT_EQ(test::ErrorLines(), 0u);
  EXPECT_GE(ends.size(), 2u);
}

TEST_F(CareerSimulation, ALongSeasonWonEveryDayEndsWithTheTitle) {
  const int games = PlaySeason(SeasonType::LONG, true);
  EXPECT_EQ(games, 36);  // 30 regular games and three best-of-three series won 2-0
  ASSERT_TRUE(team().matchResult);
  EXPECT_EQ(team().matchResult->rank, 4);
  EXPECT_FALSE(team().seasonData);
  EXPECT_EQ(team().statsData.season[static_cast<size_t>(ETeamStats::Wins)], 36);
  EXPECT_EQ(team().seasonDiffNum, 2);
}

TEST_F(CareerSimulation, AShortSeasonLostEveryDayEndsAfterEightGames) {
  const int games = PlaySeason(SeasonType::SHORT, false);
  EXPECT_EQ(games, 8);
  EXPECT_FALSE(team().seasonData);
  EXPECT_EQ(team().matchResult->winNum, 0);
  EXPECT_EQ(team().matchResult->rank, 3);
}

TEST_F(CareerSimulation, WholeCupsRunToTheirResult) {
  std::set<int> ranks;
  for (uint32_t seed = 1; seed <= 16; ++seed) {
    sv::Random::InitState(seed);
    team().matchResult = nullptr;
    team().cupData = tables().GetMyCupData(team().cupDiffNum);
    int games = 0;
    while (!team().matchResult && games < 5) {
      const MyCupData& cup = *team().cupData;
      const int before = flushes;
      PlayAndBook(EMatchType::CupGame, *(*cup.rosterData)[static_cast<size_t>(cup.roundNum)]);
      EXPECT_EQ(flushes, before + 1);
      ++games;
    }
    ASSERT_TRUE(team().matchResult) << seed;
    EXPECT_EQ(team().matchResult->type, 2);
    const int rank = team().matchResult->rank;
    EXPECT_EQ(games, rank == 5 ? 4 : rank);
    ranks.insert(rank);
    // The shell closes the cup: the difficulty moves by the two-in-a-row rule.
    team().SetCupReslut(rank == 5);
    team().cupData = nullptr;
  }
  EXPECT_GE(ranks.size(), 2u);
  EXPECT_EQ(test::ErrorLines(), 0u);
}

}  // namespace
}  // namespace baseball::testing

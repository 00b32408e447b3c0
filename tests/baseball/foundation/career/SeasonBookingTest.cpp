/*
 * Plays league seasons one booked game at a time and checks what each result does to the
 * standings, the playoff bracket, the season difficulty and the task events. A test installs a
 * fresh season in the team, may jump to the last regular game, and then books wins or losses that
 * carry it through the playoff rounds. Team 0 is the user. An event log has to exist before the
 * game whose events it should hold. Some results remove the season from the team, so the checks
 * that follow must mind which object they read.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "tests/baseball/foundation/fixtures/CareerFixture.h"
#include "tests/baseball/foundation/fixtures/TableFixture.h"

namespace baseball::testing {
namespace {

using K = ETask;

class SeasonBooking : public CareerTest {
 protected:
  // The reference points into the season the team holds, so it is good only while something still
  // owns that season. Set seasonDiffNum first, because it picks the table level.
  MySeasonData& StartSeason(SeasonType type) {
    team().seasonData = tables().GetMySeasonData(team().seasonDiffNum, type);
    return *team().seasonData;
  }
  // Books the user's next league game as played automatically.
  void Book(bool win) {
    root().StoreMatchupGameResult(EMatchType::LeagueGame, win, true, win ? 5 : 1, win ? 1 : 5, 8);
  }
  // Brings the season to its last regular game with the user far ahead (or far behind).
  void BeforeLastGame(MySeasonData& season, bool userAhead) {
    // gameNum counts from 1, so this value means the last regular game is still to be played.
    season.gameNum = season.RegularGames();
    // The gaps are too wide for one more day to close: a winning user ends on 26 against at most
    // 2, a losing one on 0 against at least 20.
    for (int t = 1; t < 18; ++t) season.victory[static_cast<size_t>(t)] = userAhead ? 1 : 20;
    season.victory[0] = userAhead ? 25 : 0;
  }
  int TotalWins(const MySeasonData& season) {
    return std::accumulate(season.victory.begin(), season.victory.end(), 0);
  }
};

TEST_F(SeasonBooking, ARegularGameBooksTheUsersResultAndEightOtherGames) {
  MySeasonData& season = StartSeason(SeasonType::LONG);
  const int opponent = season.GetTeamNum(1);
  TaskEventLog log;
  Book(false);
  EXPECT_EQ(season.victory[static_cast<size_t>(opponent)] >= 1, true);
  EXPECT_EQ(season.victory[0], 0);
  // Eighteen teams play nine games a day and each game adds one win: 9 after the first day, 18
  // after the second.
  EXPECT_EQ(TotalWins(season), 9);
  EXPECT_EQ(season.gameNum, 2);
  EXPECT_TRUE(log.Has(K::Behavior, 1, 29));
  EXPECT_TRUE(log.Has(K::Behavior, 1, 3));
  Book(true);
  EXPECT_EQ(season.victory[0], 1);
  EXPECT_EQ(TotalWins(season), 18);
  EXPECT_EQ(flushes, 2);
  // The standings follow every booked day.
  for (int d = 0; d < 6; ++d) {
    const std::vector<int> rank = season.GetRankByDistrict(d);
    ASSERT_EQ(rank.size(), 3u);
    EXPECT_GE(season.victory[static_cast<size_t>(rank[0])],
              season.victory[static_cast<size_t>(rank[1])]);
    EXPECT_GE(season.victory[static_cast<size_t>(rank[1])],
              season.victory[static_cast<size_t>(rank[2])]);
  }
}

TEST_F(SeasonBooking, ReachingThePlayoffsRaisesTheSeasonDifficultyUpToEight) {
  for (int difficulty : {3, 8}) {
    team().seasonDiffNum = difficulty;
    MySeasonData& season = StartSeason(SeasonType::SHORT);
    BeforeLastGame(season, true);
    TaskEventLog log;
    Book(true);
    EXPECT_TRUE(log.Has(K::RegluarSeason, -1));
    EXPECT_TRUE(log.Has(K::SeasonFianl, -1));
    // Level 3 moves to 4, while 8 is the cap and stays 8.
    EXPECT_EQ(team().seasonDiffNum, std::min(difficulty + 1, 8));
    ASSERT_TRUE(team().matchResult);
    const MatchResultData& result = *team().matchResult;
    // Type 0 marks the regular season, and 25 wins plus the game just booked make 26.
    EXPECT_EQ(std::tie(result.type, result.rank, result.winNum, result.isFinal, result.isShort),
              std::make_tuple(0, 1, 26, true, true));
    EXPECT_TRUE(sv::Debug::Contains("in Final"));
    ASSERT_TRUE(team().seasonData);
    EXPECT_EQ(team().seasonData->finalNum, 1);
    EXPECT_EQ(team().seasonData->gameNum, 9);
    // finalOrder[0] is the user's place in the first-round bracket, so team 0 must stand there.
    EXPECT_EQ(team().seasonData->finalFirstOrder[static_cast<size_t>(season.finalOrder[0])], 0);
  }
}

TEST_F(SeasonBooking, MissingThePlayoffsEndsTheSeasonAtOnce) {
  MySeasonData& season = StartSeason(SeasonType::LONG);
  BeforeLastGame(season, false);
  TaskEventLog log;
  Book(false);
  // The team has let go of the season here, so the remaining checks read the team and no longer
  // touch the reference.
  EXPECT_FALSE(team().seasonData);
  EXPECT_EQ(log.Count(K::SeasonFianl), 0u);
  EXPECT_EQ(team().seasonDiffNum, 1);
  ASSERT_TRUE(team().matchResult);
  EXPECT_EQ(team().matchResult->type, 0);
  EXPECT_EQ(team().matchResult->rank, 3);
  EXPECT_FALSE(team().matchResult->isFinal);
  EXPECT_FALSE(team().matchResult->isShort);
  EXPECT_TRUE(sv::Debug::Contains("Not in Final"));
}

TEST_F(SeasonBooking, OneLossEndsAShortSeriesAndTwoALongOne) {
  for (SeasonType type : {SeasonType::SHORT, SeasonType::LONG}) {
    MySeasonData& season = StartSeason(type);
    BeforeLastGame(season, true);
    Book(true);
    // A leftover result would fail the check that one loss keeps a long series open, and would
    // hide a playoff result that never came.
    team().matchResult = nullptr;  // the shell shows and clears the regular-season result
    Book(false);
    if (type == SeasonType::LONG) {
      EXPECT_FALSE(team().matchResult);
      EXPECT_EQ(season.finalLose[1], 1);
      Book(false);
    }
    ASSERT_TRUE(team().matchResult);
    EXPECT_EQ(team().matchResult->type, 1);
    // In a playoff result the rank tells how far the user got: 1 for a loss in round one, 3 for a
    // lost final, 4 for the title.
    EXPECT_EQ(team().matchResult->rank, 1);
    EXPECT_EQ(team().matchResult->isShort, type == SeasonType::SHORT);
    EXPECT_TRUE(sv::Debug::Contains("First"));
    EXPECT_TRUE(team().seasonData);  // kept for the result screens and a retry
  }
}

TEST_F(SeasonBooking, WinningEveryRoundIsTheTitleAndLosingTheFinalIsThird) {
  for (bool winFinal : {true, false}) {
    sv::Debug::ClearLines();
    MySeasonData& season = StartSeason(SeasonType::SHORT);
    // A second owner keeps the season alive after the title clears the team's pointer, since
    // gameNum is still read through the reference below.
    const auto held = team().seasonData;
    BeforeLastGame(season, true);
    Book(true);
    Book(true);
    EXPECT_EQ(season.finalNum, 2);
    EXPECT_EQ(season.finalSecondOrder[static_cast<size_t>(season.finalOrder[1])], 0);
    // Neighbours in the first round play each other and the winner moves to half their index:
    // entries 6 and 7 feed entry 3.
    for (size_t k = 0; k < 4; ++k) {
      const int a = season.finalFirstOrder[2 * k];
      const int b = season.finalFirstOrder[2 * k + 1];
      const int winner = season.finalSecondOrder[k];
      EXPECT_TRUE(winner == a || winner == b) << k;
    }
    Book(true);
    EXPECT_EQ(season.finalNum, 3);
    EXPECT_EQ(season.finalThirdOrder[static_cast<size_t>(season.finalOrder[2])], 0);
    const int gamesBefore = season.gameNum;
    TaskEventLog log;
    Book(winFinal);
    ASSERT_TRUE(team().matchResult);
    EXPECT_EQ(team().matchResult->type, 1);
    if (winFinal) {
      EXPECT_EQ(team().matchResult->rank, 4);
      EXPECT_FALSE(team().seasonData);
      EXPECT_EQ(season.gameNum, gamesBefore);  // no step after the season is gone
      EXPECT_TRUE(log.Has(K::SeasonRank, 0));
      EXPECT_EQ(team().statsData.season[static_cast<size_t>(ETeamStats::Champions)], 1);
      EXPECT_TRUE(sv::Debug::Contains("Champion"));
    } else {
      EXPECT_EQ(team().matchResult->rank, 3);
      EXPECT_TRUE(team().seasonData);
      EXPECT_TRUE(log.Has(K::SeasonRank, 1));
      EXPECT_TRUE(sv::Debug::Contains("Third"));
    }
  }
}

TEST_F(SeasonBooking, ASeasonReadFromADamagedSaveIsBookedWithoutAnIndexError) {
  MySeasonData& season = StartSeason(SeasonType::LONG);
  // Booking indexes these lists by team and by round, so short or empty ones must be brought to
  // full size first.
  season.victory.resize(3);
  season.finalLose.clear();
  season.finalVictory.clear();
  Book(true);
  EXPECT_EQ(season.victory.size(), 18u);
  EXPECT_EQ(season.gameNum, 2);
}

}  // namespace
}  // namespace baseball::testing

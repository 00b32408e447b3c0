/*
 * Checks the rules of the career record that depend on counts and time: difficulty steps, pitcher
 * rest, daily limits, draft styles and the clearing of old statistics. The tests set the server
 * and local clocks by hand through SetServer and SetLocal, in ticks, and move them to a limit and
 * one tick past it, since most mistakes would show there. Several queries also change the record
 * they read, so the order of the calls within a test is part of what it checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/baseball/foundation/fixtures/SaveFixture.h"
#include "baseball/foundation/common/GlobeData.h"
#include "baseball/foundation/save/MyTeamData.h"
#include "baseball/foundation/save/RecordCodec.h"

namespace baseball::testing {
namespace {

using CareerRules = SaveTest;

// `start` and `difficulty` are the levels before and after the results, where true is a win.
// `streak` is what remains at the end: positive after wins, negative after losses, 0 right after a
// move.
struct StreakCase {
  int start;
  std::vector<bool> results;
  int difficulty;
  int streak;
};

// Levels run from 1 to 8. Four wins from level 1 make two moves, 1 to 2 and 2 to 3, because each
// move sets the streak back to 0. At either end the level cannot move, but the streak is still
// cleared.
const StreakCase kStreakCases[] = {
    {1, {true}, 1, 1},
    {1, {true, true}, 2, 0},
    {1, {true, false, true}, 1, 1},
    {1, {true, true, true}, 2, 1},    // after a move the next result only starts a streak
    {1, {true, true, true, true}, 3, 0},
    {3, {false, false}, 2, 0},
    {3, {false, true, false}, 3, -1},
    {8, {true, true}, 8, 0},          // the top stays
    {8, {true, true, true, true}, 8, 0},
    {1, {false, false}, 1, 0},        // the bottom stays
    {7, {true, true}, 8, 0},
    {2, {false, false}, 1, 0},
};

// The quick-game difficulty and the cup difficulty follow the same rule.
TEST_F(CareerRules, DifficultyMovesAfterTwoEqualResults) {
  for (const StreakCase& c : kStreakCases) {
    MyQuickData quick;
    MyTeamData career;
    // Both records start from the same level and get the same results, so one table serves for the
    // two.
    quick.difficulty = career.cupDiffNum = c.start;
    for (bool won : c.results) {
      quick.SetReslut(won);
      career.SetCupReslut(won);
    }
    const std::string label = "from " + std::to_string(c.start) + ", " + std::to_string(c.results.size());
    EXPECT_EQ(quick.difficulty, c.difficulty) << label;
    EXPECT_EQ(quick.ContinuousNum(), c.streak) << label;
    EXPECT_EQ(career.cupDiffNum, c.difficulty) << label;
    EXPECT_EQ(career.cupContinuousNum, c.streak) << label;
  }
}

TEST_F(CareerRules, QuickStreakIsForgottenByARestartButTheCupStreakIsNot) {
  {
    StoreManager store;
    store.myTeamData->quickData.SetReslut(true);
    store.myTeamData->SetCupReslut(true);
    store.Save();
  }
  // A second StoreManager loads what the first one saved, as a restart would. The cup streak of 1
  // was saved, so this win is the second and moves the level from 1 to 2; the quick streak was
  // not, so its win is only the first.
  StoreManager store;
  store.myTeamData->quickData.SetReslut(true);
  store.myTeamData->SetCupReslut(true);
  EXPECT_EQ(store.myTeamData->quickData.difficulty, 1);
  EXPECT_EQ(store.myTeamData->cupDiffNum, 2);
}

// Each Set moves the counter on by one and books the pitcher's start under the old counter value.
// Pitcher 77 starts at 3 and is active again once the counter reaches 8, that is, 5 above his
// start: one step for his own game and four for those that follow.
TEST_F(CareerRules, PitcherRestsForFourFurtherStarts) {
  PitchingRotationData rotation;
  rotation.Set(1, EMatchType::QuickGame);
  rotation.Set(2, EMatchType::QuickGame);
  ASSERT_EQ(rotation.quickNum, 3);
  rotation.Set(77, EMatchType::QuickGame);
  EXPECT_EQ(*rotation.quickGame.Find("77"), 3);
  for (int counter = 4; counter <= 8; ++counter) {
    EXPECT_EQ(rotation.quickNum, counter);
    EXPECT_EQ(rotation.IsActive(77, EMatchType::QuickGame), counter >= 8) << counter;
    if (counter == 6) {
      // The call still moves the counter on from 6 to 7, so the other pitchers' rest goes on.
      rotation.Set(77, EMatchType::QuickGame);  // too early: the stored start is kept
      EXPECT_EQ(*rotation.quickGame.Find("77"), 3);
      continue;
    }
    rotation.Set(5, EMatchType::QuickGame);
  }
  rotation.Set(77, EMatchType::QuickGame);  // rested: a new start is booked
  EXPECT_EQ(*rotation.quickGame.Find("77"), 9);
  EXPECT_TRUE(rotation.IsActive(77, EMatchType::LeagueGame));  // each type keeps its own rest
}

TEST_F(CareerRules, HeatWrapRestsAPitcherAtOnce) {
  PitchingRotationData rotation;
  rotation.Set(9, EMatchType::CupGame);
  EXPECT_FALSE(rotation.IsActive(9, EMatchType::CupGame));
  // The booked start is replaced by IceMark, which IsActive takes as rested whatever the counter
  // says.
  rotation.UseIce(9, EMatchType::CupGame);
  EXPECT_TRUE(rotation.IsActive(9, EMatchType::CupGame));
  EXPECT_EQ(*rotation.cupGame.Find("9"), PitchingRotationData::IceMark);
  rotation.UseIce(10, EMatchType::CupGame);  // a missing key stays missing
  EXPECT_FALSE(rotation.cupGame.Contains("10"));
}

TEST_F(CareerRules, OtherMatchTypesChangeNothingAndAreNeverActive) {
  PitchingRotationData rotation;
  // 3 is none of the match types with a rotation. IsActive refuses it even for a pitcher with no
  // booked start, who would be active in a known type.
  const auto other = static_cast<EMatchType>(3);
  rotation.Set(9, other);
  rotation.UseIce(9, other);
  EXPECT_FALSE(rotation.IsActive(9, other));
  // Comparing the whole records as text also shows that no counter has moved.
  EXPECT_EQ(RecordCodec::ToText(rotation), RecordCodec::ToText(PitchingRotationData()));
}

TEST_F(CareerRules, GemVideosAreLimitedToSixAServerDay) {
  MyAdsData ads;
  EXPECT_FALSE(ads.IsChips());  // no server time
  const int64_t day = Clock::Ticks(2024, 5, 14);
  // Ten in the morning, so that the reset time below can be told apart from 24 hours after the
  // videos: it is the coming midnight.
  SetServer(day + 10 * GlobeData::hourTime);
  for (int video = 0; video < 6; ++video) {
    EXPECT_TRUE(ads.IsChips()) << video;
    ads.AddAdsNum();
  }
  EXPECT_FALSE(ads.IsChips());
  EXPECT_EQ(ads.updateTime, day + GlobeData::dayTime);
  SetServer(day + GlobeData::dayTime);  // the reset moment itself still counts as the old day
  EXPECT_FALSE(ads.IsChips());
  SetServer(day + GlobeData::dayTime + 1);
  // IsChips itself does the reset: one tick past updateTime it sets getNum back to 0 before it
  // answers.
  EXPECT_TRUE(ads.IsChips());
  EXPECT_EQ(ads.getNum, 0);
  // Even with all six videos free again, no server time means no gem video.
  SetServer(-1);
  EXPECT_FALSE(ads.IsChips());
}

TEST_F(CareerRules, DraftStyleOfAFreshRunOnAnOldCareer) {
  const int64_t day = Clock::Ticks(2024, 5, 14);
  SetLocal(day + 9 * GlobeData::hourTime);
  DraftTypeData draft;
  // Asking uses up the answer: `first` comes once, `dayFirst` once a day, and after that `normal`.
  EXPECT_EQ(draft.GetDraftStyle(), EDraftStyle::first);
  EXPECT_EQ(draft.GetDraftStyle(), EDraftStyle::dayFirst);
  EXPECT_EQ(draft.GetDraftStyle(), EDraftStyle::normal);
  SetLocal(day + GlobeData::dayTime);  // midnight itself still belongs to the old day
  EXPECT_EQ(draft.GetDraftStyle(), EDraftStyle::normal);
  SetLocal(day + GlobeData::dayTime + 1);
  EXPECT_EQ(draft.GetDraftStyle(), EDraftStyle::dayFirst);
  EXPECT_EQ(draft.GetDraftStyle(), EDraftStyle::normal);
}

TEST_F(CareerRules, DraftStyleInTheFirstSetUpRunHasThreeDays) {
  DraftTypeData draft;
  // The three-day period is given by its end, not by its length.
  draft.SetThreeDay(localNow + 3 * GlobeData::dayTime);
  EXPECT_EQ(draft.GetDraftStyle(), EDraftStyle::first);
  EXPECT_EQ(draft.GetDraftStyle(), EDraftStyle::threeDay);
  // The clock now stands exactly on that end, and the period is already over. The midnight limits
  // work the other way: there the moment itself still belongs to the old day.
  SetLocal(localNow + 3 * GlobeData::dayTime);
  EXPECT_EQ(draft.GetDraftStyle(), EDraftStyle::dayFirst);
  // The next day-first draft is put 5 ticks ahead, so asking now gives normal.
  draft.SetDayFirst(localNow + 5);
  EXPECT_EQ(draft.GetDraftStyle(), EDraftStyle::normal);
}

TEST_F(CareerRules, StartOfTheNextDay) {
  const int64_t day = Clock::Ticks(2024, 2, 28);
  // 2024 is a leap year, so the 28th is followed by the 29th. An exact midnight gives the next
  // one, not itself.
  EXPECT_EQ(GlobeData::StartOfNextDay(day), Clock::Ticks(2024, 2, 29));
  EXPECT_EQ(GlobeData::StartOfNextDay(day + GlobeData::dayTime - 1), Clock::Ticks(2024, 2, 29));
  EXPECT_EQ(GlobeData::StartOfNextDay(Clock::Ticks(2024, 12, 31, 23, 59, 59)), Clock::Ticks(2025, 1, 1));
  EXPECT_EQ(GlobeData::StartOfNextDay(-1), 0);  // signed arithmetic rounds toward zero
  // Ticks are units of 100 nanoseconds counted from the start of year 1, so 1970 is far from zero.
  EXPECT_EQ(Clock::Ticks(1970, 1, 1), 621355968000000000);
}

TEST_F(CareerRules, SystemClockGivesTodaysLocalTicks) {
  Clock::SetLocalSource(nullptr);
  const int64_t now = Clock::LocalTicks();
  // The real clock cannot be checked for an exact value, so a wide range has to do. It would still
  // catch a wrong unit or starting year.
  EXPECT_GT(now, Clock::Ticks(2020, 1, 1));
  EXPECT_LT(now, Clock::Ticks(2200, 1, 1));
  Clock::SetServerSource(nullptr);
  // The server clock has no such fallback: without a source it gives -1 and not the local time.
  EXPECT_EQ(Clock::ServerTime(), -1);
}

TEST_F(CareerRules, FieldIsReadyOnceTheServerPassesItsTime) {
  StadiumData field;
  SetServer(Clock::Ticks(2024, 5, 14, 15));
  // A new record has no waiting time yet, so any known server time will do.
  EXPECT_TRUE(field.IsReady());
  field.SetTime();
  EXPECT_EQ(field.getTime, Clock::Ticks(2024, 5, 15));
  EXPECT_FALSE(field.IsReady());
  SetServer(field.getTime);
  EXPECT_FALSE(field.IsReady());
  SetServer(field.getTime + 1);
  EXPECT_TRUE(field.IsReady());
}

class InactivePlayers : public SaveTest {
 protected:
  // Batters first, then pitchers, each row with id, position and stars. Ids 11 and 12 are batters
  // and 21 is a pitcher; 99 is left out on purpose, as the unknown player.
  TestTables tables{{{10, "C", 3}, {11, "SS", 5}, {12, "OF", 2}},
                    {{20, "SP", 4}, {21, "MRP", 6}}};
};

TEST_F(InactivePlayers, ListsByKindWithoutDuplicateCheck) {
  MyTeamData career;
  career.AddInactivePlayer(10);
  career.AddInactivePlayer(20);
  career.AddInactivePlayer(10);
  career.AddInactivePlayer(99);  // unknown to the batter table: a pitcher id
  EXPECT_EQ(career.inactiveBatter, (std::vector<int>{10, 10}));
  EXPECT_EQ(career.inactivePitcher, (std::vector<int>{20, 99}));
  EXPECT_EQ(career.GetInactivePlayerStar(), 3 + 3 + 4);  // unknown players add nothing
  // Only one of the two entries goes, so player 10 is still inactive afterwards.
  career.RemoveInactivePlayer(10);
  EXPECT_EQ(career.inactiveBatter, (std::vector<int>{10}));
  EXPECT_TRUE(career.IsPlayerInactive(10));
  EXPECT_TRUE(career.IsPlayerInactive(99));
  EXPECT_FALSE(career.IsPlayerInactive(11));
  career.RemoveInactivePlayer(11);  // not listed: nothing happens
  EXPECT_EQ(career.inactiveBatter.size() + career.inactivePitcher.size(), 3u);
}

TEST_F(InactivePlayers, StatisticsOfPlayersWhoHardlyPlayedAreForgotten) {
  struct Case {
    int teamGames;
    int games;
    int id;
    bool inactive;
    bool removed;
  };
  // A player's numbers go only if he is inactive, known to the tables and has played too little:
  // twice a batter's games, or twelve times a pitcher's, must be below the team's games. For the
  // pitcher at 13 team games, 12 x 1 is below 13 and he goes.
  const Case cases[] = {
      {10, 5, 10, true, false},   // batter: 2 x 5 is not below 10
      {10, 4, 10, true, true},    // 8 < 10
      {12, 1, 20, true, false},   // pitcher: 12 x 1 is not below 12
      {13, 1, 20, true, true},
      {13, 5, 20, true, false},
      {50, 0, 11, false, false},  // on the roster: kept whatever he played
      {50, 0, 99, true, false},   // unknown to the tables: kept
  };
  for (const Case& c : cases) {
    MyTeamData career;
    if (c.inactive) (c.id == 20 || c.id == 99 ? career.inactivePitcher : career.inactiveBatter).push_back(c.id);
    career.statsData.team.Set(EStats::GamesPlayed, c.teamGames);
    career.statsData.playerStats.Set(c.id, EStats::GamesPlayed, c.games);
    // This key is no player id. It must survive the walk although its 0 games are fewer than
    // anyone's.
    career.statsData.playerStats.Set("not-a-player", EStats::GamesPlayed, 0);
    EXPECT_EQ(career.UpdateStatsToRemoveOldPlayers(), c.removed) << c.id << " " << c.games;
    EXPECT_EQ(career.statsData.playerStats.Items.Contains(std::to_string(c.id)), !c.removed);
    EXPECT_TRUE(career.statsData.playerStats.Items.Contains("not-a-player"));
  }
}

TEST_F(InactivePlayers, SeveralPlayersGoInOneWalk) {
  MyTeamData career;
  career.inactiveBatter = {10, 12};
  career.inactivePitcher = {21};
  career.statsData.team.Set(EStats::GamesPlayed, 30);
  // With 30 team games, the batters come to 2 and pitcher 21 to 12, so all three inactive players
  // go. Player 11 stays because he is on the roster. Removing entries during the walk must not
  // make it miss the ones that follow.
  for (int id : {10, 11, 12, 21}) career.statsData.playerStats.Set(id, EStats::GamesPlayed, 1);
  EXPECT_TRUE(career.UpdateStatsToRemoveOldPlayers());
  EXPECT_EQ(career.statsData.playerStats.Items.Keys(), (std::vector<std::string>{"11"}));
  // Nothing is left to remove, so the second call reports no change.
  EXPECT_FALSE(career.UpdateStatsToRemoveOldPlayers());
}

}  // namespace
}  // namespace baseball::testing

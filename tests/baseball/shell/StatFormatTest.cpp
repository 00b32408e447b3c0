/*
 * Checks the text that BaseballStatFormat gives for batting, pitching and win-loss figures,
 * without a scene. The tests fill Stats, DictionaryOfStats or MyStatsData by hand and compare the
 * formatted result, so rounding, the missing leading zero and the answers for empty input are all
 * part of what is fixed here. Team and player figures go through separate entry points that must
 * agree on equal counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "baseball/foundation/save/DictionaryOfStats.h"
#include "baseball/foundation/save/MyStatsData.h"
#include "baseball/foundation/save/TeamData.h"
#include "baseball/shell/BaseballStatFormat.h"

namespace baseball::testing {
namespace {

using F = BaseballStatFormat;

// One stored number of a test case. Statistics that a case leaves out read as 0.
struct Count {
  EStats stat;
  int value;
};

// Builds the record from scratch. If a statistic were listed twice, the later value would stand.
Stats Of(const std::vector<Count>& counts) {
  Stats stats;
  for (const Count& c : counts) stats.Set(c.stat, c.value);
  return stats;
}

// Every derived statistic from its counts, shown for a team and for the same counts as a player.
struct Case {
  // Names the case in a failure message, since the whole table runs inside one test.
  const char* what;
  EStats stat;
  std::vector<Count> counts;
  const char* shown;
};

TEST(StatFormat, DerivedStatisticsFromTheirCounts) {
  // Total bases are hits plus one per double and three per home run: 12 + 3 + 6 = 21, and 21 / 40
  // gives .525. On base is (5 + 2 + 1) / (15 + 2 + 1 + 2) = .400; with one homer in those 5 hits
  // slugging is 8 / 15, so OPS is .933. Ten outs are three innings and one out, written 3.1. WHIP
  // counts whole innings only: 4 outs make one inning and 4.00, 2 outs make none and 0.00. ERA
  // uses outs directly: 1 * 27 / 2 = 13.50.
  const std::vector<Case> cases = {
      {"10 in 30", EStats::BattingAverage, {{EStats::Hits, 10}, {EStats::AtBats, 30}}, ".333"},
      {"no at-bats", EStats::BattingAverage, {{EStats::Hits, 0}}, ".000"},
      {"3 in 3", EStats::BattingAverage, {{EStats::Hits, 3}, {EStats::AtBats, 3}}, "1.000"},
      {"binary half 1/16 rounds up", EStats::BattingAverage, {{EStats::Hits, 1}, {EStats::AtBats, 16}}, ".063"},
      {"1/8", EStats::BattingAverage, {{EStats::Hits, 1}, {EStats::AtBats, 8}}, ".125"},
      {"TB", EStats::TotalBases, {{EStats::Hits, 12}, {EStats::Doubles, 3}, {EStats::HomeRuns, 2}}, "21"},
      {"SLG", EStats::SluggingPercentage,
       {{EStats::Hits, 12}, {EStats::Doubles, 3}, {EStats::HomeRuns, 2}, {EStats::AtBats, 40}}, ".525"},
      {"OBP", EStats::OnBasePercentage,
       {{EStats::Hits, 5}, {EStats::Walks, 2}, {EStats::HitByPitches, 1}, {EStats::AtBats, 15},
        {EStats::SacrificeFlies, 2}},
       ".400"},
      {"OPS = OBP + SLG", EStats::OnBasePlusSlugging,
       {{EStats::Hits, 5}, {EStats::Walks, 2}, {EStats::HitByPitches, 1}, {EStats::AtBats, 15},
        {EStats::SacrificeFlies, 2}, {EStats::HomeRuns, 1}},
       ".933"},
      {"OPS without plate appearances", EStats::OnBasePlusSlugging, {}, ".000"},
      {"OPS from walks alone", EStats::OnBasePlusSlugging, {{EStats::Walks, 2}}, "1.000"},
      {"IP 10 outs", EStats::InningsPitched, {{EStats::OutsPitched, 10}}, "3.1"},
      {"IP no outs", EStats::InningsPitched, {}, "0.0"},
      {"K/9 no outs, a strikeout", EStats::PitchingStrikeoutsPer9Innings, {{EStats::PitchingStrikeouts, 1}}, "27.0"},
      {"K/9 no outs, none", EStats::PitchingStrikeoutsPer9Innings, {}, "0.0"},
      {"K/9 5 in 27 outs", EStats::PitchingStrikeoutsPer9Innings,
       {{EStats::PitchingStrikeouts, 5}, {EStats::OutsPitched, 27}}, "5.0"},
      {"WHIP whole innings", EStats::Whip,
       {{EStats::OutsPitched, 4}, {EStats::PitchingHitsAllowed, 3}, {EStats::PitchingWalks, 1}}, "4.00"},
      {"WHIP two outs", EStats::Whip, {{EStats::OutsPitched, 2}, {EStats::PitchingHitsAllowed, 5}}, "0.00"},
      {"WHIP no outs, a hit", EStats::Whip, {{EStats::PitchingHitsAllowed, 1}}, "99.99"},
      {"WHIP no outs, nothing", EStats::Whip, {}, "0.00"},
      {"ERA 2 in 27 outs", EStats::EarnedRunAverage, {{EStats::EarnedRuns, 2}, {EStats::OutsPitched, 27}}, "2.00"},
      {"ERA 1 in 2 outs", EStats::EarnedRunAverage, {{EStats::EarnedRuns, 1}, {EStats::OutsPitched, 2}}, "13.50"},
      {"ERA no outs, a run", EStats::EarnedRunAverage, {{EStats::EarnedRuns, 1}}, "99.99"},
      {"ERA no outs, none", EStats::EarnedRunAverage, {}, "0.00"},
      {"a stored count", EStats::RBIs, {{EStats::RBIs, 14}}, "14"},
      {"a derived stat is never read as stored", EStats::BattingAverage, {{EStats::BattingAverage, 7}}, ".000"},
  };
  for (const Case& c : cases) {
    const Stats team = Of(c.counts);
    DictionaryOfStats players;
    // Items is keyed by the id as text, while the formatter takes the number 7 and has to find the
    // same entry.
    players.Items.Set("7", team);
    EXPECT_EQ(F::GetFormattedTeamStat(c.stat, team), c.shown) << c.what;
    EXPECT_EQ(F::GetFormattedPlayerStat(7, c.stat, players), c.shown) << c.what;
    // The expected value comes from empty Stats rather than a fixed "0", because the zero form
    // differs by statistic: ".000", "0.0", "0.00" or "0".
    EXPECT_EQ(F::GetFormattedPlayerStat(8, c.stat, DictionaryOfStats()),
              F::GetFormattedTeamStat(c.stat, Stats()))
        << "a missing player reads 0: " << c.what;
  }
}

TEST(StatFormat, TheSecondSetOfCountsAddsToOnBaseAndSlugging) {
  // The sets together hold 2 hits in 8 at-bats with one home run. On base stays at 2 / 8 = .250,
  // the same as the career alone, so it is slugging that proves the second set is added: (2 + 3) /
  // 8 = .625.
  DictionaryOfStats career, extra;
  career.Set(3, EStats::Hits, 1);
  career.Set(3, EStats::AtBats, 4);
  extra.Set(3, EStats::Hits, 1);
  extra.Set(3, EStats::HomeRuns, 1);
  extra.Set(3, EStats::AtBats, 4);
  EXPECT_EQ(F::CalculateOnBasePercentageForPlayer(3, career, nullptr), ".250");
  EXPECT_EQ(F::CalculateOnBasePercentageForPlayer(3, career, &extra), ".250");
  EXPECT_EQ(F::CalculateSluggingPercentageForPlayer(3, career, &extra), ".625");
  EXPECT_FLOAT_EQ(F::GetAverage(1, 0), 0);
  // The arguments are earned runs and outs. A run without an out gives the fixed 99.99 instead of
  // a division by zero.
  EXPECT_FLOAT_EQ(F::GetEarnedRunAverageFromFloats(1, 0), 99.99f);
  EXPECT_FLOAT_EQ(F::GetEarnedRunAverageFromFloats(2, 27), 2.0f);
}

TEST(StatFormat, WinLossRecordsPerGameKind) {
  MyStatsData stats;
  // Position 0 holds games, 1 wins and 4 championships. Losses are not read from the record but
  // derived, 10 - 7 = 3.
  stats.allGame = {10, 7, 0, 0, 0};
  stats.season = {6, 4, 0, 0, 1};
  EXPECT_EQ(F::GetFormattedTeamStat(0, ETeamStats::GamesPlayed, stats), "10");
  EXPECT_EQ(F::GetFormattedTeamStat(0, ETeamStats::Losses, stats), "3");
  EXPECT_EQ(F::GetFormattedTeamStat(0, ETeamStats::PCT, stats), ".700");
  // Kind 1 reads the season record: 4 wins in 6 games, .667.
  EXPECT_EQ(F::GetFormattedTeamStat(1, ETeamStats::PCT, stats), ".667");
  EXPECT_EQ(F::GetFormattedTeamStat(1, ETeamStats::Champions, stats), "1");
  // A record without games shows a full percentage, not .000.
  EXPECT_EQ(F::GetFormattedTeamStat(2, ETeamStats::PCT, stats), "1.000") << "no cup game yet";
  EXPECT_EQ(F::GetFormattedTeamStat(3, ETeamStats::Wins, stats), "0");
  EXPECT_EQ(F::GetFormattedTeamStat(9, ETeamStats::Wins, stats), "7") << "unknown kind: all games";
}

TEST(StatFormat, BestCareerValueCountsTheGameUnderWayOnTopOfTheCareer) {
  // Neither a missing game nor one without player statistics may fail; both give 0 on an empty
  // career.
  EXPECT_EQ(F::GetHighestCareerStatForAnyPlayer(EStats::HomeRuns, {}, nullptr), 0);
  TeamData empty;
  EXPECT_EQ(F::GetHighestCareerStatForAnyPlayer(EStats::HomeRuns, {}, &empty), 0);
  DictionaryOfStats career;
  career.Set(1, EStats::HomeRuns, 9);
  career.Set(2, EStats::HomeRuns, 8);
  EXPECT_EQ(F::GetHighestCareerStatForAnyPlayer(EStats::HomeRuns, career, nullptr), 9);
  TeamData game;
  game.PlayerStats.Set(2, EStats::HomeRuns, 2);
  // Player 2 has 8 in the career and 2 in this game. The sum of 10 passes player 1, who leads the
  // stored career with 9.
  EXPECT_EQ(F::GetHighestCareerStatForAnyPlayer(EStats::HomeRuns, career, &game), 10);
  TeamData rookie;
  rookie.PlayerStats.Set(5, EStats::HomeRuns, 11);
  EXPECT_EQ(F::GetHighestCareerStatForAnyPlayer(EStats::HomeRuns, career, &rookie), 11)
      << "a player new to the career counts with his game alone";
}

TEST(StatFormat, ColumnTitles) {
  // The last two entries show the fallback: a statistic without a column title of its own reads
  // "WIN".
  const std::vector<std::pair<EStats, const char*>> batting = {
      {EStats::GamesPlayed, "GP"}, {EStats::AtBats, "AB"}, {EStats::RBIs, "RBI"},
      {EStats::TotalBases, "TB"},  {EStats::OnBasePlusSlugging, "OPS"}, {EStats::InningsPitched, "IP"},
      {EStats::Shutouts, "SHO"},   {EStats::PitchingHitsAllowed, "H"}, {EStats::PitchingStrikeoutsPer9Innings, "SO/9"},
      {EStats::Whip, "WHIP"},      {EStats::SacrificeFlies, "WIN"}, {EStats::PitchingWalks, "WIN"}};
  for (const auto& [stat, title] : batting) EXPECT_EQ(F::GetStatAbbreviation(stat), title);
  EXPECT_EQ(F::GetStatAbbreviation(ETeamStats::Wins), "WON");
  EXPECT_EQ(F::GetStatAbbreviation(ETeamStats::Champions), "CHAMPIONS");
  // The same fallback applies to team statistics, and it differs from the real title of Wins,
  // which is "WON".
  EXPECT_EQ(F::GetStatAbbreviation(static_cast<ETeamStats>(5)), "WIN");
}

}  // namespace
}  // namespace baseball::testing

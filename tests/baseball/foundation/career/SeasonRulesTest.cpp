/*
 * Checks the rules a season object follows without playing any games: how its schedule is drawn,
 * how teams are placed, how standings and the first playoff bracket come about, and which dates
 * and home marks a game gets. Eighteen slots form six districts of three, so slot / 3 is the
 * district, and districts 0 to 2 and 3 to 5 are the two leagues. districtNum gives a team's slot
 * and hashNum a slot's team, and the two must stay inverse. Some tests build the season from the
 * tables, others place the teams by hand and set wins directly, after which the ranks have to be
 * recomputed before they are read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "tests/baseball/foundation/fixtures/CareerFixture.h"
#include "tests/baseball/foundation/fixtures/EconomyFixture.h"
#include "tests/baseball/foundation/fixtures/TableFixture.h"
#include "baseball/foundation/common/GlobeData.h"

namespace baseball::testing {
namespace {

using SeasonRules = EconomyTest;

// Games against each opponent slot: home and away.
struct Meetings {
  // Counts schedule entries below 18.
  int home = 0;
  // Counts schedule entries from 18 up.
  int away = 0;
};

std::map<int, Meetings> MeetingsBySlot(const MySeasonData& season) {
  std::map<int, Meetings> meetings;
  for (int entry : season.schedule) {
    // An entry is the opponent's slot, plus 18 when the user plays away: 4 is a home game against
    // slot 4 and 22 an away game against the same slot. Indexing adds a zeroed record on first
    // sight, so a slot that is not met has no key.
    Meetings& m = meetings[entry % 18];
    (entry < 18 ? m.home : m.away) += 1;
  }
  return meetings;
}

// The 30 games come from 2 rivals met 6 times, 6 league opponents met twice and 3 mirror opponents
// met twice: 12 + 12 + 6.
TEST_F(SeasonRules, ALongScheduleMeetsRivalsSixTimesAndTheRestOfTheLeagueAndTheMirrorTwice) {
  for (uint32_t seed : {1u, 2u, 3u}) {
    // The seed is set before the season is built so that a failing draw can be repeated; the
    // counts must hold for each seed.
    sv::Random::InitState(seed);
    const auto season = tables.GetMySeasonData(1, SeasonType::LONG);
    ASSERT_TRUE(season);
    ASSERT_EQ(season->schedule.size(), 30u);
    const int user = season->districtNum[0];
    const auto meetings = MeetingsBySlot(*season);
    int rivals = 0, league = 0, mirror = 0;
    for (int slot = 0; slot < 18; ++slot) {
      if (slot == user) {
        // The user's own slot must be missing from the map altogether, not just stand at zero.
        EXPECT_EQ(meetings.count(slot), 0u);
        continue;
      }
      // Calling at() for a slot without games would throw, so such a slot reads as zero home and
      // zero away.
      const Meetings m = meetings.count(slot) ? meetings.at(slot) : Meetings{};
      if (MySeasonData::SameLeagueSameRegion(user, slot)) {
        EXPECT_EQ(m.home, 3) << slot;
        EXPECT_EQ(m.away, 3) << slot;
        ++rivals;
      } else if (MySeasonData::SameLeagueDifferentRegion(user, slot)) {
        EXPECT_EQ(m.home, 1) << slot;
        EXPECT_EQ(m.away, 1) << slot;
        ++league;
      } else if (MySeasonData::DifferentLeagueSameRegion(user, slot)) {
        EXPECT_EQ(m.home, 1) << slot;
        EXPECT_EQ(m.away, 1) << slot;
        ++mirror;
      } else {
        EXPECT_EQ(m.home + m.away, 0) << slot;
      }
    }
    // Without these totals the loop could pass with a relation that matches too few slots. The
    // other six slots are the ones never met.
    EXPECT_EQ(std::vector<int>({rivals, league, mirror}), std::vector<int>({2, 6, 3}));
  }
}

// The long schedule is checked by counts, but here the order matters too: the kind of each of the
// 8 games must match the table entry at the same position.
TEST_F(SeasonRules, AShortScheduleFollowsItsKindsFourTwoAndTwo) {
  for (uint32_t seed : {4u, 5u, 6u}) {
    sv::Random::InitState(seed);
    const auto season = tables.GetMySeasonData(2, SeasonType::SHORT);
    ASSERT_EQ(season->schedule.size(), 8u);
    const int user = season->districtNum[0];
    std::vector<int> kinds;
    for (int entry : season->schedule) {
      const int slot = entry % 18;
      // 0 is a district rival, 1 another district of the league, 2 the mirror district. An
      // opponent of no kind gives -1, which shows up as a mismatch.
      kinds.push_back(MySeasonData::SameLeagueSameRegion(user, slot)        ? 0
                      : MySeasonData::SameLeagueDifferentRegion(user, slot) ? 1
                      : MySeasonData::DifferentLeagueSameRegion(user, slot) ? 2
                                                                            : -1);
    }
    EXPECT_EQ(kinds, std::vector<int>(GlobeData::SeasonShortSchedule.begin(),
                                      GlobeData::SeasonShortSchedule.end()));
  }
}

// Table row k becomes team k + 1, because team 0 is the user and has no roster; that is why 17
// rosters go with 18 teams.
TEST_F(SeasonRules, ANewSeasonTakesItsTeamsFromTheTableAndMovesTheYearOn) {
  const auto season = tables.GetMySeasonData(3, SeasonType::LONG);
  EXPECT_TRUE(sv::Debug::Contains("Season SeasonStart 3"));
  EXPECT_EQ(team().seasonYears, 2016);
  EXPECT_EQ(season->gameNum, 1);
  EXPECT_EQ(season->finalNum, 0);
  ASSERT_EQ(season->rosterData.size(), 17u);
  for (int k = 0; k < 17; ++k) {
    const RosterData& roster = *season->rosterData[static_cast<size_t>(k)];
    EXPECT_EQ(roster.ID, k + 1);
    EXPECT_EQ(roster.Name, tables.SeasonDataList.GetSeasonTeamName(3, k));
    EXPECT_EQ(roster.ArtId, tables.SeasonDataList.GetArtId(3, k));
    EXPECT_EQ(roster.GetUpgradeLevel(EUpgradeCategory::Trainer),
              tables.SeasonDataList.GetUpgradeLevel(3, k, EUpgradeCategory::Trainer));
    // Dividing the slot by 3 gives back the district: slots 3, 4 and 5 all belong to district 1.
    EXPECT_EQ(season->districtNum[static_cast<size_t>(k + 1)] / 3,
              tables.SeasonDataList.GetDistrict(3, k));
  }
  // The authored layout leaves the third slot of district 0 to the user.
  EXPECT_EQ(season->districtNum[0], 2);
  EXPECT_EQ(season->hashNum[2], 0);
  EXPECT_EQ(test::ErrorLines(), 0u);
  // Building a season saves nothing by itself.
  EXPECT_EQ(flushes, 0);
  // A level without rows yields no season, and the failed call must not move the year on again.
  EXPECT_EQ(tables.GetMySeasonData(9, SeasonType::LONG), nullptr);  // no such level
  EXPECT_EQ(team().seasonYears, 2016);
}

// A level-1 season table of seventeen teams in the given districts.
std::string SeasonTable(const std::vector<int>& districts) {
  // Position k in the list becomes the row with id k + 1, so the order of the districts decides
  // which team goes where.
  std::string xml = "<SeasonDataList>";
  for (size_t k = 0; k < districts.size(); ++k) {
    xml += "<SeasonData Id=\"" + std::to_string(k + 1) + "\" Name=\"Team " + std::to_string(k + 1) +
           "\" SeasonDifficulty=\"1\" TeamDifficulty=\"1\" District=\"" +
           std::to_string(districts[k]) +
           "\" HittingCoach=\"0\" BaseCoach=\"0\" Trainer=\"0\" PitchingCoach=\"0\""
           " PitchCalling=\"0\" CatcherArm=\"0\" InfieldHands=\"0\" OutfieldHands=\"0\""
           " OutfieldArms=\"0\" ArtID=\"1\"/>";
  }
  return xml + "</SeasonDataList>";
}

TEST_F(SeasonRules, ALayoutThatOverfillsADistrictIsRepairedSoEverySlotHoldsOneTeam) {
  const std::vector<std::vector<int>> layouts = {
      {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5},   // four teams in district 0
      {1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5},   // five in district 1, none in 0
      {0, 0, 9, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, -1},  // districts outside 0..5
  };
  for (const auto& layout : layouts) {
    // Earlier lines are dropped so that the error count below belongs to this layout alone.
    sv::Debug::ClearLines();
    ASSERT_TRUE(tables.LoadTable("SeasonDataList", SeasonTable(layout)));
    const auto season = tables.GetMySeasonData(1, SeasonType::LONG);
    ASSERT_TRUE(season);
    // Sorting a copy and comparing it with 0 to 17 proves that no team is lost or placed twice.
    // The original order is still needed for the next loop.
    std::vector<int> teams = season->hashNum;
    std::sort(teams.begin(), teams.end());
    std::vector<int> all(18);
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(teams, all);
    for (int t = 0; t < 18; ++t) {
      // Going from team to slot and back must return the same team; a repair that moves a team has
      // to update both lists.
      EXPECT_EQ(season->hashNum[static_cast<size_t>(season->districtNum[static_cast<size_t>(t)])],
                t);
    }
    for (int d = 0; d < 6; ++d) EXPECT_EQ(season->GetRankByDistrict(d).size(), 3u);
    // The repair is reported as an error, yet the season stays usable with a full schedule.
    EXPECT_GE(test::ErrorLines(), 1u);
    EXPECT_EQ(season->schedule.size(), 30u);
  }
}

// A season of LONG type with every team placed by slot (team t in slot t) and no rosters.
MySeasonData PlacedSeason(SeasonType type = SeasonType::LONG) {
  // With team t in slot t, district d holds teams 3d to 3d + 2, so expected teams can be read
  // straight off the list of wins. The user sits in district 0.
  MySeasonData season;
  season.Init(type);
  for (int t = 0; t < 18; ++t) {
    season.districtNum[static_cast<size_t>(t)] = t;
    season.hashNum[static_cast<size_t>(t)] = t;
  }
  return season;
}

TEST_F(SeasonRules, StandingsOrderEachDistrictByWinsAndTiesByTeamNumber) {
  MySeasonData season = PlacedSeason();
  season.victory = {5, 7, 5, 1, 1, 1, 0, 9, 3, 4, 4, 8, 2, 2, 2, 6, 6, 6};
  // Ranks are worked out here from the wins, so this call has to follow a change to victory.
  season.SetRegularRank();
  // Team 1 leads with 7 wins; teams 0 and 2 both have 5, and the lower number comes first.
  EXPECT_EQ(season.GetRankByDistrict(0), (std::vector<int>{1, 0, 2}));
  EXPECT_EQ(season.GetRankByDistrict(1), (std::vector<int>{3, 4, 5}));
  EXPECT_EQ(season.GetRankByDistrict(2), (std::vector<int>{7, 8, 6}));
  EXPECT_EQ(season.GetRank(0), 2);
  EXPECT_EQ(season.GetRank(2), 3);
  EXPECT_EQ(season.GetRank(7), 1);
  // The gap to the district leader, in wins: 7 - 5 for team 0, 9 - 0 for team 6, and 0 for a
  // leader.
  EXPECT_EQ(season.GetGb(0), 2);
  EXPECT_EQ(season.GetGb(6), 9);
  EXPECT_EQ(season.GetGb(3), 0);
  // Leaders of districts 0..2 have 7, 1 and 9 wins; runners-up 5, 1 and 3.
  EXPECT_EQ(season.GetMaxNum(0, 2, 0), 7);
  EXPECT_EQ(season.GetMaxNum(0, 2, 1), 0);
  EXPECT_EQ(season.GetMaxNum(3, 5, 0), 11);
  // A range that runs backwards covers no district and gives -1.
  EXPECT_EQ(season.GetMaxNum(4, 3, 0), -1);
  EXPECT_TRUE(season.GetRankByDistrict(6).empty());
  // Leaders with equal wins: the first district's.
  season.victory[11] = 6;
  // Teams 11 and 15 now lead with 6 wins each. Over districts 3 to 5 the tie goes to 11, while 4
  // to 5 leaves 11 out and gives 15.
  season.SetRegularRank();
  EXPECT_EQ(season.GetMaxNum(3, 5, 0), 11);
  EXPECT_EQ(season.GetMaxNum(4, 5, 0), 15);
}

TEST_F(SeasonRules, TheUserAsWildCardMeetsTheBestLeaderOfItsLeague) {
  MySeasonData season = PlacedSeason();
  season.victory = {5, 7, 5, 1, 1, 1, 0, 9, 3, 4, 4, 8, 2, 2, 2, 6, 6, 6};
  season.SetRegularRank();
  ASSERT_TRUE(season.SetFinalFirstArry());
  EXPECT_EQ(season.finalNum, 1);
  // Each league: the best leader, the best runner-up, the other two leaders in district order.
  EXPECT_EQ(season.finalFirstOrder, (std::vector<int>{7, 0, 1, 3, 11, 16, 12, 15}));
  // The user stands at index 1, so its opponent is the other half of the pair, team 7 at index 0.
  EXPECT_EQ(season.finalOrder[0], 1);
  EXPECT_EQ(season.GetFinalTeamNum(), 7);

  // Without wins the user falls to third in its district, is neither leader nor wild card, and the
  // call reports that it is not in the bracket.
  season.victory[0] = 0;
  season.SetRegularRank();
  EXPECT_FALSE(season.SetFinalFirstArry());
}

// The side with more regular wins is at home in games one and three. On equal wins that is the
// user, as the 6 to 6 case shows.
TEST_F(SeasonRules, HomeFieldInAPlayoffSeriesGoesByRegularSeasonWins) {
  MySeasonData season = PlacedSeason();
  season.finalNum = 1;
  season.finalFirstOrder = {7, 0, 1, 3, 11, 15, 9, 12};
  season.finalOrder[0] = 1;
  struct Case {
    int userWins, opponentWins;
    std::vector<bool> homeByGame;
  };
  for (const Case& c : std::vector<Case>{{6, 6, {true, false, true}},
                                         {8, 6, {true, false, true}},
                                         {5, 6, {false, true, false}}}) {
    season.victory[0] = c.userWins;
    season.victory[7] = c.opponentWins;
    std::vector<bool> home;
    for (int played = 0; played < 3; ++played) {
      // Wins and losses of the round add up to the games played: 0 and 0, then 0 and 1, then 1 and
      // 1. That sum tells which game of the series comes next.
      season.finalVictory[1] = played / 2;
      season.finalLose[1] = played - played / 2;
      home.push_back(season.IsHomeTeamInFinal());
    }
    EXPECT_EQ(home, c.homeByGame) << c.userWins;
  }
}

TEST_F(SeasonRules, ReadingTheOpponentKeepsTheHomeOrAwayMark) {
  MySeasonData season = PlacedSeason();
  season.schedule = {1, 19, 4, 22};
  for (int g = 1; g <= 4; ++g) {
    season.gameNum = g;
    // Read before and again after GetTeamNum, to show that looking up the opponent does not strip
    // the 18 from the stored entry.
    const bool home = season.IsHomeTeam();
    EXPECT_EQ(season.GetTeamNum(g), g % 2 ? (g == 1 ? 1 : 4) : (g == 2 ? 1 : 4));
    EXPECT_EQ(season.IsHomeTeam(), home);
    EXPECT_EQ(home, g % 2 == 1);
  }
  EXPECT_EQ(season.schedule, (std::vector<int>{1, 19, 4, 22}));
  // Game numbers run from 1 to the schedule's size; outside that range the answer is -1 rather
  // than a read past the list.
  EXPECT_EQ(season.GetTeamNum(5), -1);
  EXPECT_EQ(season.GetTeamNum(0), -1);
}

// Dates cover the playoffs as well: 30 regular games plus three rounds of up to 3 games make 39,
// and the short season has 8 plus three single games, 11. The next number gives 0.
TEST_F(SeasonRules, DatesOfLongAndShortSeasons) {
  MySeasonData season = PlacedSeason();
  EXPECT_EQ(std::pair(season.GetDateMonth(1), season.GetDateDay(1)), std::pair(4, 10));
  EXPECT_EQ(std::pair(season.GetDateMonth(30), season.GetDateDay(30)), std::pair(10, 2));
  EXPECT_EQ(std::pair(season.GetDateMonth(39), season.GetDateDay(39)), std::pair(10, 23));
  EXPECT_EQ(season.GetDateMonth(40), 0);
  MySeasonData shortSeason = PlacedSeason(SeasonType::SHORT);
  std::vector<std::pair<int, int>> dates;
  for (int g = 1; g <= 11; ++g)
    dates.emplace_back(shortSeason.GetDateMonth(g), shortSeason.GetDateDay(g));
  EXPECT_EQ(dates, (std::vector<std::pair<int, int>>{{4, 10},
                                                     {5, 8},
                                                     {6, 19},
                                                     {7, 17},
                                                     {8, 3},
                                                     {8, 14},
                                                     {9, 4},
                                                     {9, 25},
                                                     {10, 4},
                                                     {10, 6},
                                                     {10, 8}}));
  EXPECT_EQ(shortSeason.GetDateDay(12), 0);
}

// At most one relation holds for a pair. Slots 2 and 11 lie in districts 0 and 3, three apart, and
// so mirror each other; slots 2 and 14 lie in districts 0 and 4 and are not related.
TEST_F(SeasonRules, SlotRelations) {
  struct Case {
    int x, y;
    bool sameDistrict, sameLeague, mirror;
  };
  for (const Case& c : std::vector<Case>{{2, 0, true, false, false},
                                         {2, 5, false, true, false},
                                         {2, 8, false, true, false},
                                         {2, 11, false, false, true},
                                         {5, 12, false, false, true},
                                         {2, 14, false, false, false},
                                         {9, 17, false, true, false}}) {
    EXPECT_EQ(MySeasonData::SameLeagueSameRegion(c.x, c.y), c.sameDistrict) << c.x << "," << c.y;
    EXPECT_EQ(MySeasonData::SameLeagueDifferentRegion(c.x, c.y), c.sameLeague) << c.x << "," << c.y;
    EXPECT_EQ(MySeasonData::DifferentLeagueSameRegion(c.x, c.y), c.mirror) << c.x << "," << c.y;
  }
}

}  // namespace
}  // namespace baseball::testing

/*
 * Checks how a roster accepts, ranks and moves players, using a team of 22 with known stars and
 * ratings. Some cases question the roster directly. Others run an acquisition: the player joins
 * the inactive list and takes a weaker player's slot, and the one pushed out looks for a place in
 * turn until someone ends up inactive. The roster works with the lists of the current
 * StoreManager's career, so the fixture sets one up first. A last run over random teams checks
 * that no such chain loses or doubles a player.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "tests/baseball/foundation/fixtures/SaveFixture.h"
#include "baseball/foundation/save/MyTeamData.h"
#include "baseball/foundation/save/RecordCodec.h"

namespace baseball::testing {
namespace {

using Slot = ERosterPositionType;

// A full team (ids 1..12 batters, 21..30 pitchers) and the players it may acquire.
const std::vector<PlayerRow> kBatters = {
    {1, "C", 5},   {2, "1B", 5}, {3, "2B", 5},  {4, "3B", 5},
    {5, "SS", 5, 50, 50, 54},    {6, "OF", 5},  {7, "CF", 6}, {8, "RF", 7},
    {9, "DH", 4},  {10, "C", 3}, {11, "SS", 2}, {12, "OF", 6},
    {40, "OF", 8}, {44, "C", 9}, {45, "DH", 1},
    {46, "SS", 5, 50, 58, 50},   // speed x 0.5 + hitting + power equals player 5's
    {47, "SS", 5, 50, 60, 50},   // one point more
    {48, "LF", 9}, {49, "1B 3B", 9},
};
// After the stars come hitting, speed and power for a batter, and stuff first for a pitcher; left
// out, they count as 50. Player 5 sums to 50 + 50 x 0.5 + 54 = 129, player 46 to 50 + 58 x 0.5 +
// 50 = 129, player 47 to 130. Pitcher 23 gives 75 + 50 + 50 = 175, player 50 gives 72 + 53 + 50 =
// 175, player 51 gives 178.
const std::vector<PlayerRow> kPitchers = {
    {21, "SP", 8},  {22, "SP", 5},  {23, "SP", 3},  {24, "SP", 6},  {25, "SP", 4},
    {26, "LRP", 5}, {27, "MRP", 3}, {28, "MRP", 4}, {29, "SRP", 7}, {30, "SRP", 6},
    {41, "SP", 7},  {42, "SRP", 8}, {43, "SP", 3},
    {50, "SP", 3, 48, 53, 50},  // stuff x 1.5 + arm + control equals player 23's
    {51, "SP", 3, 52, 50, 50},
};

// Some cases empty or change slots by writing to them directly, which does not put the old
// occupant on an inactive list; he is then missing from the expected lists.
class RosterRules : public SaveTest {
 protected:
  // A new career has no roster, so one must be set before roster() can dereference it. The store
  // is made current because the roster needs a loaded career to move anyone.
  void SetUp() override {
    SaveTest::SetUp();
    store = std::make_unique<StoreManager>();
    StoreManager::SetCurrent(store.get());
    career().rosterData = std::make_shared<RosterData>();
    const int team[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30};
    for (int slot = 0; slot < RosterData::SlotCount; ++slot) {
      roster().SetRosterPositionPlayer(team[slot], static_cast<Slot>(slot));
    }
  }
  MyTeamData& career() { return *store->myTeamData; }
  RosterData& roster() { return *career().rosterData; }

  // Acquires a player as the shell does: first inactive, then placed.
  Slot Acquire(int id, bool* moved = nullptr) {
    // Placing him is an exchange with the inactive list, so he must be on it first.
    career().AddInactivePlayer(id);
    Slot placed = Slot::Catcher;
    const bool swapped = career().AddNewlyAcquiredPlayerToTeam(id, placed);
    if (moved) *moved = swapped;
    return placed;
  }
  const PlayerData& P(int id) { return *tables.storage.GetPlayerByID(id); }

  TestTables tables{kBatters, kPitchers};
  std::unique_ptr<StoreManager> store;
};

// A batter fits his own position, designated hitter and the bench. OF covers all three outfield
// slots, CF or LF just one, and "1B 3B" both bases. The three relief positions share the five
// bullpen slots. Id 0, an empty slot, and the unknown 999 fit nowhere.
TEST_F(RosterRules, PositionMasks) {
  struct Case {
    int player;
    std::vector<Slot> fits;
  };
  const Case cases[] = {
      {1, {Slot::Catcher, Slot::DesignatedHitter, Slot::Sub1, Slot::Sub2, Slot::Sub3}},
      {2, {Slot::FirstBase, Slot::DesignatedHitter, Slot::Sub1, Slot::Sub2, Slot::Sub3}},
      {6, {Slot::LeftField, Slot::CenterField, Slot::RightField, Slot::DesignatedHitter, Slot::Sub1,
           Slot::Sub2, Slot::Sub3}},
      {7, {Slot::CenterField, Slot::DesignatedHitter, Slot::Sub1, Slot::Sub2, Slot::Sub3}},
      {48, {Slot::LeftField, Slot::DesignatedHitter, Slot::Sub1, Slot::Sub2, Slot::Sub3}},
      {9, {Slot::DesignatedHitter, Slot::Sub1, Slot::Sub2, Slot::Sub3}},
      {49, {Slot::FirstBase, Slot::ThirdBase, Slot::DesignatedHitter, Slot::Sub1, Slot::Sub2, Slot::Sub3}},
      {21, {Slot::SP1, Slot::SP2, Slot::SP3, Slot::SP4, Slot::SP5}},
      {26, {Slot::LongRelief, Slot::RP1, Slot::RP2, Slot::SetupMan, Slot::Closer}},
      {27, {Slot::LongRelief, Slot::RP1, Slot::RP2, Slot::SetupMan, Slot::Closer}},
      {29, {Slot::LongRelief, Slot::RP1, Slot::RP2, Slot::SetupMan, Slot::Closer}},
      {0, {}},
      {999, {}},
  };
  for (const Case& c : cases) {
    // Runs one step past the last slot, where nobody may fit.
    for (int s = 0; s <= RosterData::SlotCount; ++s) {
      const Slot slot = static_cast<Slot>(s);
      const bool expected = std::find(c.fits.begin(), c.fits.end(), slot) != c.fits.end();
      EXPECT_EQ(roster().ValidateInactiveSwap(c.player, slot), expected) << c.player << " in " << s;
    }
  }
  EXPECT_TRUE(roster().ValidateSwap(Slot::LeftField, Slot::Sub3));   // OF and OF
  EXPECT_FALSE(roster().ValidateSwap(Slot::Catcher, Slot::Sub2));    // SS cannot catch
  EXPECT_TRUE(roster().ValidateSwap(Slot::SP1, Slot::SP5));
  EXPECT_FALSE(roster().ValidateSwap(Slot::SP1, Slot::LongRelief));
}

// Stars decide first, the weighted sum only between equal stars, and a tie keeps the occupant: at
// Shortstop 129 against 129 fails and 130 wins, in SP3 175 against 175 fails and 178 wins.
TEST_F(RosterRules, StrengthComparesStarsThenTheCandidatesWeightedSum) {
  struct Case {
    int candidate;
    Slot slot;
    bool better;
  };
  const Case cases[] = {
      {40, Slot::RightField, true},  // 8 stars beat 7
      {8, Slot::RightField, false},  // nobody beats himself
      {6, Slot::RightField, false},
      {46, Slot::Shortstop, false},  // equal sum: the occupant stays
      {47, Slot::Shortstop, true},
      {5, Slot::Shortstop, false},
      {50, Slot::SP3, false},        // equal pitcher sum
      {51, Slot::SP3, true},
      {43, Slot::SP3, false},        // equal in everything
  };
  for (const Case& c : cases) {
    EXPECT_EQ(roster().IsPlayerBetterThanPersonCurrentlyInRosterSlot(P(c.candidate), c.slot), c.better)
        << c.candidate;
  }
  roster().SP3 = 0;
  EXPECT_TRUE(roster().IsPlayerBetterThanPersonCurrentlyInRosterSlot(P(43), Slot::SP3));  // empty
}

// With true, LeftField stands for the whole outfield, so players 8, 7 and 6 (7, 6 and 5 stars)
// from left to right give RightField; with false it stands for itself. Starters and bench are
// searched as groups even with false.
TEST_F(RosterRules, WeakestSlotOfAGroup) {
  EXPECT_EQ(roster().FindRosterSlotOfWorstPlayerInSimilarSlot(Slot::LeftField, true), Slot::LeftField);
  roster().LeftField = 8;  // RF 7 stars
  roster().RightField = 6;
  EXPECT_EQ(roster().FindRosterSlotOfWorstPlayerInSimilarSlot(Slot::LeftField, true), Slot::RightField);
  EXPECT_EQ(roster().FindRosterSlotOfWorstPlayerInSimilarSlot(Slot::LeftField, false), Slot::LeftField);
  EXPECT_EQ(roster().FindRosterSlotOfWorstPlayerInSimilarSlot(Slot::SP2, false), Slot::SP3);
  EXPECT_EQ(roster().FindRosterSlotOfWorstPlayerInSimilarSlot(Slot::Sub1, false), Slot::Sub2);
  EXPECT_EQ(roster().FindRosterSlotOfWorstPlayerInSimilarSlot(Slot::RP1, false), Slot::RP1);
  EXPECT_EQ(roster().FindRosterSlotOfWorstPlayerInSimilarSlot(Slot::SP3, false), Slot::SP3);
  roster().Sub1 = 11;  // two players of 2 stars: the earlier slot stays
  EXPECT_EQ(roster().FindRosterSlotOfWorstPlayerInSimilarSlot(Slot::Sub1, false), Slot::Sub1);
}

// Player 40 (8 stars) takes LeftField from player 6 (5), who beats player 9 (4) at designated
// hitter, who beats player 11 (2) on the bench. Player 11 ends the chain on the inactive list,
// which player 40 has left.
TEST_F(RosterRules, NewOutfielderPushesTheWeakestOutfielderToDesignatedHitter) {
  bool moved = false;
  EXPECT_EQ(Acquire(40, &moved), Slot::LeftField);
  EXPECT_TRUE(moved);
  EXPECT_EQ(roster().LeftField, 40);
  EXPECT_EQ(roster().DesignatedHitter, 6);  // the old left fielder
  EXPECT_EQ(roster().Sub2, 9);              // the old DH takes the weakest bench place
  EXPECT_EQ(career().inactiveBatter, (std::vector<int>{11}));
  EXPECT_EQ(roster().GetPosition(9), Slot::Sub2);
  EXPECT_EQ(roster().GetPosition(11), Slot::Inactive);
}

TEST_F(RosterRules, PushedOutfielderGoesToTheBenchWhenTheDesignatedHitterIsStronger) {
  roster().DesignatedHitter = 44;  // 9 stars
  Acquire(40);
  EXPECT_EQ(roster().DesignatedHitter, 44);
  EXPECT_EQ(roster().Sub2, 6);
  EXPECT_EQ(career().inactiveBatter, (std::vector<int>{11}));
}

// Player 41 (7 stars) would beat four of the starters and takes the weakest place; player 23 (3)
// then beats none of those left.
TEST_F(RosterRules, NewStarterReplacesTheWeakestOfTheOtherStarters) {
  EXPECT_EQ(Acquire(41), Slot::SP3);
  EXPECT_EQ(roster().SP1, 21);
  EXPECT_EQ(roster().SP3, 41);
  EXPECT_EQ(career().inactivePitcher, (std::vector<int>{23}));
}

// Player 30 (6 stars) would beat the long reliever (5) too, but RP1 holds the weaker player 27
// (3), who then beats nobody and leaves the roster.
TEST_F(RosterRules, NewCloserPushesTheOldCloserDownTheBullpen) {
  EXPECT_EQ(Acquire(42), Slot::Closer);
  EXPECT_EQ(roster().SetupMan, 29);  // 7 stars: the old closer (6) cannot take his place
  EXPECT_EQ(roster().RP1, 30);
  EXPECT_EQ(roster().LongRelief, 26);
  EXPECT_EQ(career().inactivePitcher, (std::vector<int>{27}));
}

TEST_F(RosterRules, EqualPlayersNeverDisplaceEachOther) {
  const std::string before = RecordCodec::ToText(roster());
  bool moved = true;
  EXPECT_EQ(Acquire(43, &moved), Slot::Inactive);
  EXPECT_FALSE(moved);
  EXPECT_EQ(RecordCodec::ToText(roster()), before);
  EXPECT_EQ(career().inactivePitcher, (std::vector<int>{43}));
  EXPECT_EQ(Acquire(45), Slot::Inactive);  // weaker than everyone he could replace
}

TEST_F(RosterRules, NewPlayerFillsAnEmptySlot) {
  roster().SP3 = 0;
  EXPECT_EQ(Acquire(43), Slot::SP3);
  EXPECT_TRUE(career().inactivePitcher.empty());  // the empty place adds nobody to the list
}

// Player 49 is in the tables and fits two bases, but a row naming two positions is given no slot
// here, even with 9 stars.
TEST_F(RosterRules, PlayersOutsideTheTablesAreNeverPlaced) {
  EXPECT_EQ(roster().GetMostReasonableRosterSlotForPlayer(999, Slot::Inactive), Slot::Inactive);
  EXPECT_EQ(roster().GetMostReasonableRosterSlotForPlayer(49, Slot::Inactive), Slot::Inactive);
  EXPECT_EQ(Acquire(999), Slot::Inactive);
}

// The slot a player leaves decides what is tried next. From the bench nothing is, so player 11
// stays out although his 2 stars beat the designated hitter's 1. Player 41 gets SP3 coming from
// SP1 but nothing from SP2, and player 26 leaving RP1 is not offered RP2, where he would beat 4
// stars.
TEST_F(RosterRules, PushedOutPlayersFollowTheirSlotsTries) {
  struct Case {
    int player;
    Slot previous;
    Slot answer;
  };
  roster().DesignatedHitter = 45;  // 1 star
  const Case cases[] = {
      {44, Slot::Catcher, Slot::DesignatedHitter},
      {10, Slot::Catcher, Slot::DesignatedHitter},  // 3 stars beat the DH's 1
      {11, Slot::Sub1, Slot::Inactive},
      {41, Slot::SP1, Slot::SP3},
      {41, Slot::SP2, Slot::Inactive},
      {42, Slot::Closer, Slot::SetupMan},
      {26, Slot::RP1, Slot::Inactive},   // 5 stars do not beat the long reliever's 5
      {30, Slot::LongRelief, Slot::RP1},
      {30, Slot::SetupMan, Slot::RP1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(roster().GetMostReasonableRosterSlotForPlayer(c.player, c.previous), c.answer)
        << c.player << " from " << static_cast<int>(c.previous);
  }
}

// A refused swap must change neither the slot nor the list, or a player would be lost or doubled.
TEST_F(RosterRules, SwapWithInactiveOnlyWhenThePlayerFits) {
  career().inactiveBatter = {44};
  roster().SwapWithInactive(44, Slot::Shortstop);  // a catcher cannot play short
  EXPECT_EQ(roster().Shortstop, 5);
  EXPECT_EQ(career().inactiveBatter, (std::vector<int>{44}));
  roster().SwapWithInactive(44, Slot::Catcher);
  EXPECT_EQ(roster().Catcher, 44);
  EXPECT_EQ(career().inactiveBatter, (std::vector<int>{1}));
}

// The call must still write the slot, here from Catcher to Inactive. roster() keeps working
// because it reads the fixture's own store, not the current one.
TEST_F(RosterRules, WithoutALoadedCareerNoPlayerIsMoved) {
  RosterData team = roster();
  StoreManager::SetCurrent(nullptr);
  Slot placed = Slot::Catcher;
  EXPECT_FALSE(team.ReorganizeNewlyAcquiredPlayerOntoRosterAsMakesSense(40, placed));
  EXPECT_EQ(placed, Slot::Inactive);
  EXPECT_EQ(RecordCodec::ToText(team), RecordCodec::ToText(roster()));
  EXPECT_TRUE(sv::Debug::Contains("no career is loaded"));
}

// A swap must suit both players. Roster players come first in slot order, then the inactive ones;
// the occupant himself is left out. With Slot::Inactive the second argument names the player, so
// outfielder 40 gets everyone in the outfield, at designated hitter and on the bench.
TEST_F(RosterRules, EligiblePlayersForASlot) {
  career().inactivePitcher = {41, 42, 43};
  career().inactiveBatter = {40};
  EXPECT_EQ(roster().GetListOfPlayerIDsEligibleToSwapIntoThisPlayersRosterSlot(Slot::SP3, 0),
            (std::vector<int>{21, 22, 24, 25, 41, 43}));
  EXPECT_EQ(roster().GetListOfPlayerIDsEligibleToSwapIntoThisPlayersRosterSlot(Slot::Inactive, 40),
            (std::vector<int>{6, 7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(roster().GetListOfPlayerIDsEligibleToSwapIntoThisPlayersRosterSlot(Slot::Sub3, 0),
            (std::vector<int>{6, 7, 8, 9, 10, 11, 40}));  // the infielders cannot take an outfielder's place
}

// Better bench players move in: 1 (5 stars) replaces 10 (3), 5 replaces 11, and 12 (6) replaces 6
// (5), who then replaces 9 (4) as designated hitter. Among the starters just SP1 is settled: 23,
// 24, 21 becomes 21, 23, 24, as if SP2 and then SP3 were compared with SP1. The bullpen stays as
// drawn, though SetupMan has 7 stars and Closer 6.
TEST_F(RosterRules, CleanUpOfADrawnTeam) {
  const int drawn[] = {10, 2, 3, 4, 11, 6, 7, 8, 9, 1, 5, 12, 23, 24, 21, 22, 25, 26, 27, 28, 29, 30};
  for (int slot = 0; slot < RosterData::SlotCount; ++slot) {
    roster().SetRosterPositionPlayer(drawn[slot], static_cast<Slot>(slot));
  }
  roster().InitAdjust();
  const int expected[] = {1, 2, 3, 4, 5, 12, 7, 8, 6, 10, 11, 9, 21, 23, 24, 22, 25, 26, 27, 28, 29, 30};
  for (int slot = 0; slot < RosterData::SlotCount; ++slot) {
    EXPECT_EQ(roster().GetRosterPositionType(static_cast<Slot>(slot)), expected[slot]) << slot;
  }
}

// Slots and categories outside the known range are ignored on writing and read as 0.
TEST_F(RosterRules, SlotsCoachesAndAverages) {
  EXPECT_EQ(roster().GetRosterPositionType(static_cast<Slot>(22)), 0);
  roster().SetRosterPositionPlayer(77, static_cast<Slot>(-1));
  roster().SetRosterPositionPlayer(77, Slot::Inactive);
  EXPECT_EQ(roster().GetPosition(77), Slot::Inactive);
  EXPECT_EQ(roster().GetPosition(10), Slot::Sub1);

  roster().SetUpgradeLevel(EUpgradeCategory::HittingCoach, 3);
  roster().SetUpgradeLevel(EUpgradeCategory::PitchingCoach, 4);
  roster().SetUpgradeLevel(static_cast<EUpgradeCategory>(9), 5);
  EXPECT_EQ(roster().HittingCoach, 3);
  EXPECT_EQ(roster().PitchingCoach, 4);
  EXPECT_EQ(roster().GetUpgradeLevel(EUpgradeCategory::PitchingCoach), 4);
  EXPECT_EQ(roster().GetUpgradeLevel(static_cast<EUpgradeCategory>(9)), 0);
  roster().ResetUpgrade();
  EXPECT_EQ(roster().GetUpgradeLevel(EUpgradeCategory::HittingCoach), 0);

  EXPECT_FLOAT_EQ(roster().GetAvgBat(), (12 * 150 + 4) / 36.0f);  // player 5 has power 54
  EXPECT_FLOAT_EQ(roster().GetAvgPitch(), 50.0f);
  roster().Sub3 = 21;  // a pitcher in a batting slot adds nothing to the batting average
  roster().SP5 = 0;
  // The divisors stay 36 and 30 when a slot adds nothing, so gaps lower the average: 1654 / 36 is
  // about 45.9, and 1350 / 30 is 45.
  EXPECT_FLOAT_EQ(roster().GetAvgBat(), (11 * 150 + 4) / 36.0f);
  EXPECT_FLOAT_EQ(roster().GetAvgPitch(), 9 * 150 / 30.0f);
}

// Random teams and acquisitions: nobody is lost or doubled, every slot holds a player who fits,
// and every chain ends.
TEST_F(RosterRules, PlacementKeepsEveryPlayerOnceAndInAFittingSlot) {
  const char* batterPositions[] = {"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "OF", "DH"};
  const char* pitcherPositions[] = {"SP", "LRP", "MRP", "SRP"};
  // A fixed seed and plain remainders give the same draws on every run; ratings fall between 40
  // and 80.
  std::mt19937 rng(20240514);
  const auto rating = [&] { return static_cast<int>(rng() % 41) + 40; };
  for (int round = 0; round < 20; ++round) {
    std::vector<PlayerRow> batters;
    std::vector<PlayerRow> pitchers;
    for (int i = 0; i < 60; ++i) {
      batters.push_back({100 + i, batterPositions[i % 10], static_cast<int>(rng() % 4) + 1,
                         rating(), rating(), rating()});
      pitchers.push_back({200 + i, pitcherPositions[i % 4], static_cast<int>(rng() % 4) + 1,
                          rating(), rating(), rating()});
    }
    TestTables pool(batters, pitchers);
    RosterData& team = roster();
    // Ids follow the remainders above, so 109, 119, 129 and 139 are DH rows and 200 to 216 in
    // fours are starters. Each slot must start with a player who fits, since the check after a
    // pick covers untouched slots too.
    const int start[] = {100, 101, 102, 103, 104, 105, 106, 107, 109, 119, 129, 139,
                         200, 204, 208, 212, 216, 201, 202, 206, 203, 207};
    for (int slot = 0; slot < RosterData::SlotCount; ++slot) {
      team.SetRosterPositionPlayer(start[slot], static_cast<Slot>(slot));
    }
    career().inactiveBatter.clear();
    career().inactivePitcher.clear();
    std::set<int> owned(std::begin(start), std::end(start));
    for (int pick = 0; pick < 30; ++pick) {
      const int id = pick % 2 ? 200 + static_cast<int>(rng() % 60) : 100 + static_cast<int>(rng() % 60);
      if (!owned.insert(id).second) continue;
      Acquire(id);
      // A multiset keeps repeats: the distinct ids show a lost player or a stray 0, the size shows
      // one standing in two places.
      std::multiset<int> seen(career().inactiveBatter.begin(), career().inactiveBatter.end());
      seen.insert(career().inactivePitcher.begin(), career().inactivePitcher.end());
      for (int slot = 0; slot < RosterData::SlotCount; ++slot) {
        const int player = team.GetRosterPositionType(static_cast<Slot>(slot));
        seen.insert(player);
        EXPECT_TRUE(team.ValidateInactiveSwap(player, static_cast<Slot>(slot))) << player << " " << slot;
      }
      EXPECT_EQ(std::set<int>(seen.begin(), seen.end()), owned);
      EXPECT_EQ(seen.size(), owned.size());
      for (int b : career().inactiveBatter) EXPECT_LT(b, 200);
      for (int p : career().inactivePitcher) EXPECT_GE(p, 200);
    }
  }
}

}  // namespace
}  // namespace baseball::testing

/*
 * Checks how players are picked at random: star ratings from a pack's weights, then players of a
 * rating, free agents, first rosters and quick game opponents. The fixture supplies the tables,
 * the current team and a counter of saves, and tests read the team back to see what a call stored.
 * Where ownership matters, DrawFirstTeam runs first or the team's lists are set by hand. Random
 * results are drawn repeatedly and held to bounds, while one star draw is replayed from known
 * seeds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "tests/baseball/foundation/fixtures/EconomyFixture.h"
#include "tests/baseball/foundation/fixtures/TableFixture.h"
#include "baseball/foundation/common/GlobeData.h"
#include "baseball/foundation/common/Utils.h"

namespace baseball::testing {
namespace {

using Pos = EPlayerPosition;
using Slot = ERosterPositionType;

using StarDraws = EconomyTest;

// Entry i of the weights stands for 10 - i stars, or for i + 1 when the flag is true, and the
// first entry whose running sum reaches the random value wins. The 1 at index 2 therefore gives 8
// or 3. With no weight at all the result is the last entry, 1 star or, with the flag, 10.
TEST_F(StarDraws, GetDraftStarFollowsTheRunningSumOfTheDraw) {
  const std::vector<float> single = {0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
  const std::vector<float> none(10, 0.0f);
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(StorageManager::GetDraftStar(single, false), 8);
    EXPECT_EQ(StorageManager::GetDraftStar(single, true), 3);
    EXPECT_EQ(StorageManager::GetDraftStar(none, true), 10);
    EXPECT_EQ(StorageManager::GetDraftStar(none, false), 1);
  }
  // With known draws: u <= 0.3 gives the first entry, u <= 0.6 the second, else the third.
  const std::vector<float> three = {0.3f, 0.3f, 0.4f, 0, 0, 0, 0, 0, 0, 0};
  std::set<int> seen;
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    sv::Random::InitState(seed);
    const float u = sv::Random::value();
    // The second bound is written as a float sum, not as 0.6f, so that it rounds the way a running
    // sum of the weights does.
    const int expected = u <= 0.3f ? 10 : u <= 0.3f + 0.3f ? 9 : 8;
    // Seeding again rewinds the generator, so GetDraftStar consumes the same u that the
    // expectation was built from.
    sv::Random::InitState(seed);
    EXPECT_EQ(StorageManager::GetDraftStar(three, false), expected) << u;
    seen.insert(expected);
  }
  EXPECT_EQ(seen.size(), 3u);
}

// The bounds are the first and last entries with a weight above zero, however small: weights at
// indexes 2 and 3 give 8 and 7. With no positive weight the results cross, best 1 and worst 10, so
// a caller can't assume that best is at least worst.
TEST_F(StarDraws, BestAndWorstRatingOfAPack) {
  struct Case {
    std::vector<float> weights;
    int best;
    int worst;
  };
  const std::vector<Case> cases = {
      {{0, 0, 1, 0.5f, 0, 0, 0, 0, 0, 0}, 8, 7},
      {{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 10, 10},
      {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0.1f}, 1, 1},
      {std::vector<float>(10, 0.0f), 1, 10},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StorageManager::GetDraftMaxStar(c.weights), c.best);
    EXPECT_EQ(StorageManager::GetDraftMinStar(c.weights), c.worst);
  }
}

using DraftDraws = EconomyTest;

std::vector<int> IdsRated(const PlayerDataList& table, int rating) {
  std::vector<int> ids;
  for (const PlayerData& p : table.Players()) {
    if (p.OverallRating == rating) ids.push_back(p.ID);
  }
  return ids;
}

TEST_F(DraftDraws, ThePacksRatingsBoundTheReelAndOwnedOrShownPlayersNeverReturn) {
  // Pack 1 weighs 10 down to 7 stars in every style.
  DrawFirstTeam();
  // Each drawn id goes back into the next call, so the sixty draws must give sixty different
  // players.
  std::vector<int> shown;
  for (int i = 0; i < 60; ++i) {
    const PlayerData* drawn = tables.GetPlayerFromDraftPick(1, shown);
    ASSERT_NE(drawn, nullptr);
    EXPECT_GE(drawn->OverallRating, 7);
    EXPECT_FALSE(tables.IsPlayerAlreadyOnThisUsersRoster(drawn->ID));
    EXPECT_EQ(std::count(shown.begin(), shown.end(), drawn->ID), 0);
    shown.push_back(drawn->ID);
  }
  EXPECT_EQ(tables.GetHighestRatingPlayerFromDraftPick(1, {})->OverallRating, 10);
  EXPECT_EQ(tables.GetLowestRatingPlayerFromDraftPick(1, {})->OverallRating, 7);
}

TEST_F(DraftDraws, ARatingWithNoPlayerLeftFallsBackToTheNearestRating) {
  // Uses up the ten-star rating: the pitchers are all shown, and the batters are split between
  // owned and shown. Pack 1 reaches up to 10, so the search has to step down to 9.
  std::vector<int> tens = IdsRated(tables.PitcherDataList, 10);
  const std::vector<int> batterTens = IdsRated(tables.BatterDataList, 10);
  // One ten-star batter is owned, every other one is shown already.
  team().inactiveBatter = {batterTens.front()};
  // Starting at begin() + 1 keeps the owned batter out of the shown list, so only ownership can
  // exclude him.
  tens.insert(tens.end(), batterTens.begin() + 1, batterTens.end());
  const PlayerData* best = tables.GetHighestRatingPlayerFromDraftPick(1, tens);
  ASSERT_NE(best, nullptr);
  EXPECT_EQ(best->OverallRating, 9);
  // A rating asked above the scale is the top of it.
  EXPECT_EQ(tables.GetRandomPlayerWithGivenStarRating(14)->OverallRating, 10);
  EXPECT_EQ(tables.GetRandomPlayerWithGivenStarRating(0)->OverallRating, 1);
}

TEST_F(DraftDraws, NoPackOrNoCareerDrawsNothingWithALogLine) {
  EXPECT_EQ(tables.GetPlayerFromDraftPick(5, {}), nullptr);
  EXPECT_EQ(tables.GetPlayerFromDraftPick(0, {}), nullptr);
  // Pack 1 is valid, so this third null comes from the absent career alone.
  StoreManager::SetCurrent(nullptr);
  EXPECT_EQ(tables.GetPlayerFromDraftPick(1, {}), nullptr);
  EXPECT_EQ(test::ErrorLines(), 3u);
}

using FreeAgents = EconomyTest;

TEST_F(FreeAgents, SearchesKeepToTheirPositionsAndExclusions) {
  DrawFirstTeam();
  const auto positionOf = [&](int id) { return tables.GetPlayerByID(id)->PlayerPosition; };
  const int excludedOutfielder =
      tables.FindRandomFreeAgentHitterAtGivenPositionAndStarLevel(true, 5, 0);
  for (int i = 0; i < 40; ++i) {
    const int outfielder =
        tables.FindRandomFreeAgentHitterAtGivenPositionAndStarLevel(true, 5, excludedOutfielder);
    EXPECT_NE(outfielder, excludedOutfielder);
    EXPECT_TRUE(
        positionOf(outfielder) == Pos::LeftField || positionOf(outfielder) == Pos::CenterField ||
        positionOf(outfielder) == Pos::RightField || positionOf(outfielder) == Pos::Outfield);
    const int infielder = tables.FindRandomFreeAgentHitterAtGivenPositionAndStarLevel(false, 5, 0);
    EXPECT_TRUE(positionOf(infielder) == Pos::FirstBase ||
                positionOf(infielder) == Pos::SecondBase ||
                positionOf(infielder) == Pos::ThirdBase || positionOf(infielder) == Pos::Shortstop);
    EXPECT_EQ(positionOf(tables.FindRandomFreeAgentPitcherAtGivenStarLevel(5, true, 0)),
              Pos::Starter);
    const Pos reliever = positionOf(tables.FindRandomFreeAgentPitcherAtGivenStarLevel(5, false, 0));
    EXPECT_TRUE(reliever == Pos::LongRelief || reliever == Pos::MiddleRelief ||
                reliever == Pos::ShortRelief);
    EXPECT_EQ(positionOf(tables.FindRandomFreeAgentPositionAtGivenStarLevel(5, Pos::Catcher)),
              Pos::Catcher);
    EXPECT_EQ(positionOf(tables.FindRandomFreeAgentPositionAtGivenStarLevel(5, Pos::ShortRelief)),
              Pos::ShortRelief);
    EXPECT_EQ(tables.GetPlayerByID(tables.FindRandomFreeAgentPitcherAtGivenStarLevel(12, true, 0))
                  ->OverallRating,
              10);
  }
  // A position nobody plays finds nobody.
  EXPECT_EQ(tables.FindRandomFreeAgentPositionAtGivenStarLevel(5, Pos::All), 0);
  EXPECT_EQ(test::ErrorLines(), 1u);
}

TEST_F(FreeAgents, TheOfferAsksOneStarAboveEachNamedPlayer) {
  DrawFirstTeam();
  const RosterData& roster = *team().rosterData;
  const auto rating = [&](int id) { return tables.GetPlayerByID(id)->OverallRating; };
  // The offer asks for the slot's rating plus one, capped at the top: a 7 asks for an 8, a 10 for
  // another 10.
  const auto above = [&](Slot slot) {
    return std::min(10, rating(roster.GetRosterPositionType(slot)) + 1);
  };
  // GetMinStarPosition returns the position and writes its rating into the argument, so it has to
  // run before the loop that compares the slots with it.
  int weakest = 0;
  const Pos weakestPosition = tables.GetMinStarPosition(weakest);
  for (int slot = 0; slot < RosterData::SlotCount; ++slot) {
    EXPECT_LE(weakest, rating(roster.GetRosterPositionType(static_cast<Slot>(slot))));
  }
  EXPECT_NE(weakestPosition, Pos::None);
  EXPECT_EQ(tables.GetStarPosition(Slot::SP1), rating(roster.SP1));

  const std::vector<int> offer = tables.GetFreePlayer();
  ASSERT_GE(offer.size(), 8u);
  ASSERT_LE(offer.size(), 9u);
  const std::vector<std::pair<Slot, size_t>> named = {
      {Slot::SP1, 0},        {Slot::SP2, 1},       {Slot::RP1, 2},        {Slot::FirstBase, 3},
      {Slot::SecondBase, 4}, {Slot::LeftField, 5}, {Slot::CenterField, 6}};
  for (const auto& [slot, at] : named) EXPECT_EQ(rating(offer[at]), above(slot)) << at;
  EXPECT_NE(offer[0], offer[1]);
  EXPECT_NE(offer[3], offer[4]);
  EXPECT_NE(offer[5], offer[6]);
  const Pos seventh = tables.GetPlayerByID(offer[7])->PlayerPosition;
  EXPECT_TRUE(seventh == Pos::Catcher || seventh == Pos::DesignatedHitter);
  std::set<int> distinct(offer.begin(), offer.end());
  EXPECT_EQ(distinct.size(), offer.size());
  for (int id : offer) EXPECT_FALSE(tables.IsPlayerAlreadyOnThisUsersRoster(id));
}

TEST_F(FreeAgents, TheOfferRenewsAtSixAndABoughtPlayerLeavesItWithoutRenewal) {
  DrawFirstTeam();
  const std::vector<int> first = tables.GetFreeAgentIds();
  ASSERT_TRUE(team().freeAgentData);
  EXPECT_EQ(team().freeAgentData->nextUpdated, Clock::Ticks(2024, 5, 15, 6, 0));
  EXPECT_EQ(flushes, 1);
  EXPECT_EQ(tables.GetFreeAgentIds(), first);

  team().AddInactivePlayer(first.front());
  const std::vector<int> after = tables.GetFreeAgentIds();
  // The bought player is filtered out of the returned list while the stored ids stay as drawn, so
  // the offer shrinks by one without a new draw or a save.
  EXPECT_EQ(after, std::vector<int>(first.begin() + 1, first.end()));
  EXPECT_EQ(team().freeAgentData->PlayerIds, first);
  EXPECT_EQ(flushes, 1);

  SetLocal(Clock::Ticks(2024, 5, 15, 5, 59));
  EXPECT_EQ(tables.GetFreeAgentIds(), after);
  // The boundary is inclusive: 5:59 keeps the offer, 6:00 exactly draws again and moves the next
  // renewal to six on the following day.
  SetLocal(Clock::Ticks(2024, 5, 15, 6, 0));
  tables.GetFreeAgentIds();
  EXPECT_EQ(flushes, 2);
  EXPECT_EQ(team().freeAgentData->nextUpdated, Clock::Ticks(2024, 5, 16, 6, 0));
}

using DrawnRosters = EconomyTest;

TEST_F(DrawnRosters, TheFirstTeamHoldsTwentyTwoDifferentPlayersWhoFitTheirSlots) {
  const RosterData first = tables.GetInitRoster();
  EXPECT_EQ(first.Name, GlobeData::UserName);
  std::set<int> players;
  for (int slot = 0; slot < RosterData::SlotCount; ++slot) {
    const int id = first.GetRosterPositionType(static_cast<Slot>(slot));
    players.insert(id);
    EXPECT_TRUE(first.ValidateInactiveSwap(id, static_cast<Slot>(slot))) << slot;
  }
  // The set drops repeats, so 22 entries mean that no player fills two slots.
  EXPECT_EQ(players.size(), 22u);
}

TEST_F(DrawnRosters, AQuickGameOpponentCarriesALevelOneSeasonTeamsNameAndLogo) {
  team().quickData.difficulty = 3;
  for (int i = 0; i < 20; ++i) {
    const RosterData opponent = tables.GetQucikGameRoster();
    ASSERT_GE(opponent.ID, 1);
    ASSERT_LE(opponent.ID, 17);
    // Opponent ids start at 1 while the season tables are indexed from 0, so id 17 reads index 16.
    // The level stays 1 although the difficulty is 3.
    EXPECT_EQ(opponent.Name, tables.SeasonDataList.GetSeasonTeamName(1, opponent.ID - 1));
    EXPECT_EQ(opponent.ArtId, tables.SeasonDataList.GetArtId(1, opponent.ID - 1));
    EXPECT_EQ(opponent.HittingCoach + opponent.PitchingCoach + opponent.OutfieldArms, 0);
    EXPECT_NE(opponent.SP1, 0);
  }
  EXPECT_EQ(sv::Debug::Count("QuickMacth GameStart 3"), 20u);
}

}  // namespace
}  // namespace baseball::testing

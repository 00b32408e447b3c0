/*
 * Checks what purchases, rewards, level-ups and trades do to the team's purse, items and picks,
 * and what they log and save. A table of purchase cases runs through one shared test that pays
 * first one unit too little and then the exact price; separate tests cover free picks, unknown ids
 * and limits. A successful purchase or trade saves once by itself, whereas rewards and level-ups
 * leave saving to the caller. Team state carries over between the steps of a test, so the loops
 * either reset it or count on running totals.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/baseball/foundation/fixtures/EconomyFixture.h"
#include "tests/baseball/foundation/fixtures/TableFixture.h"
#include "baseball/foundation/common/GlobeData.h"

namespace baseball::testing {
namespace {

using Callback = StorageManager::PurchaseCallback;
using Slot = ERosterPositionType;

// One purchase: the purse it is paid from, its price in the tables, how to buy it and what a
// paid purchase must have changed.
struct PurchaseCase {
  const char* name;
  bool gems;
  // Takes the team as well as the tables, because the cost of an upgrade depends on the coach's
  // current level.
  std::function<int(const StorageManager&, const MyTeamData&)> price;
  std::function<void(const StorageManager&, const Callback&)> buy;
  std::function<void(const MyTeamData&)> applied;
  std::string analytics;
};

// Takes the first batter of that rating in table order, so repeated calls give the same player. A
// missing rating throws, as a returned reference can't stand for nobody.
const PlayerData& FirstPlayerRated(const StorageManager& tables, int rating) {
  for (const PlayerData& p : tables.BatterDataList.Players()) {
    if (p.OverallRating == rating) return p;
  }
  throw std::runtime_error("no such player");
}

// Bats are logged as 100 plus the id and supplies as 200 plus the id, while a uniform logs its
// plain id. The second argument of PurchaseBoosts picks the lot: 1, 2 and 3 give one, three and
// ten pieces, each with its own price. In PurchaseFreePlayer, 1 stands for money and 0 for gems. A
// draft pack is logged by its index from zero, so pack 1 ends in 0.
std::vector<PurchaseCase> Cases() {
  // The upgrade cases capture this by copy, since they run after Cases has returned. With the
  // coach at level 2 they look up the price of level 3.
  const auto pitchingCoach = [](const MyTeamData& t) { return t.rosterData->PitchingCoach; };
  return {
      {"money bat", false, [](auto& s, auto&) { return s.BatDataList.GetPrice(3); },
       [](auto& s, auto& cb) { s.PurchaseBat(3, cb); },
       [](auto& t) {
         EXPECT_EQ(t.bat, 3);
         EXPECT_TRUE(t.batItem[3]);
       },
       "Item ItemPurchase 103"},
      {"gem bat", true, [](auto& s, auto&) { return s.BatDataList.GetPrice(9); },
       [](auto& s, auto& cb) { s.PurchaseBat(9, cb); },
       [](auto& t) {
         EXPECT_EQ(t.bat, 9);
         EXPECT_TRUE(t.batItem[9]);
       },
       "Item ItemPurchase 109"},
      {"uniform", false, [](auto& s, auto&) { return s.UniformDataList.GetPrice(2); },
       [](auto& s, auto& cb) { s.PurchaseUniform(2, cb); },
       [](auto& t) {
         EXPECT_EQ(t.uniform, 2);
         EXPECT_TRUE(t.uniformItem[2]);
       },
       "Item ItemPurchase 2"},
      {"three heat wraps", true, [](auto& s, auto&) { return s.SuppliesDataList.GetPrice2(2); },
       [](auto& s, auto& cb) { s.PurchaseBoosts(2, 2, cb); },
       [](auto& t) { EXPECT_EQ(t.iceWrapNum, 3); }, "Item ItemPurchase 202"},
      {"ten inning tickets", true, [](auto& s, auto&) { return s.SuppliesDataList.GetPrice3(1); },
       [](auto& s, auto& cb) { s.PurchaseBoosts(1, 3, cb); },
       [](auto& t) { EXPECT_EQ(t.autoPlayNum, 10); }, "Item ItemPurchase 201"},
      {"one drink", true, [](auto& s, auto&) { return s.SuppliesDataList.GetPrice1(3); },
       [](auto& s, auto& cb) { s.PurchaseBoosts(3, 1, cb); },
       [](auto& t) { EXPECT_EQ(t.energyNum, 1); }, "Item ItemPurchase 203"},
      {"coach for money", false,
       [=](auto& s, auto& t) { return s.UpgradeCostDataList.GetMoney(pitchingCoach(t) + 1); },
       [](auto& s, auto& cb) { s.PurchaseUpgrade(4, ECurrencyType::SOFT, cb); },
       [](auto& t) { EXPECT_EQ(t.rosterData->PitchingCoach, 3); }, "TeamCoach TeamUpgradeId 402"},
      {"coach for gems", true,
       [=](auto& s, auto& t) { return s.UpgradeCostDataList.GetGem(pitchingCoach(t) + 1); },
       [](auto& s, auto& cb) { s.PurchaseUpgrade(4, ECurrencyType::HARD, cb); },
       [](auto& t) { EXPECT_EQ(t.rosterData->PitchingCoach, 3); }, "TeamCoach TeamUpgradeId 402"},
      {"ten-star free agent for money", false, [](auto&, auto&) { return 400000; },
       [](auto& s, auto& cb) { s.PurchaseFreePlayer(FirstPlayerRated(s, 10).ID, 1, cb); },
       [](auto&) {}, "Draft DraftFreeAgent 10"},
      {"two-star free agent for gems", true, [](auto&, auto&) { return 2; },
       [](auto& s, auto& cb) { s.PurchaseFreePlayer(FirstPlayerRated(s, 2).ID, 0, cb); },
       [](auto&) {}, "Draft DraftFreeAgent 2"},
      {"paid draft pick", true, [](auto& s, auto&) { return s.DraftDataList.GetPrice(1); },
       [](auto& s, auto& cb) { s.PurchaseDraft(1, cb); },
       [](auto& t) { EXPECT_EQ(t.draftNum[0], 0); }, "Draft DraftPurchase 0"},
  };
}

using PurchaseRules = EconomyTest;

TEST_F(PurchaseRules, OneShortChangesNothingAndTheExactPricePaysAppliesCallsBackAndSaves) {
  DrawFirstTeam();
  for (const PurchaseCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    // Both coach cases raise this level to 3, so it goes back to 2 for each case.
    team().rosterData->PitchingCoach = 2;
    // Emptying both purses means that a charge to the wrong currency can't succeed unnoticed.
    team().money = team().gem = 0;
    const int price = c.price(tables, team());
    ASSERT_GT(price, 0);
    int& purse = c.gems ? team().gem : team().money;
    std::vector<bool> calls;
    const Callback callback = [&calls](bool ok) { calls.push_back(ok); };

    purse = price - 1;
    // Taken after the purse is set to one short, so a difference can come only from the attempt.
    // The settings are included because a purchase may write there too, as the first draft pick
    // does.
    const std::string before = team().ToJsonString() + store->settingData->ToJsonString();
    flushes = 0;
    // The two coach cases log the same text, so a line left from the first would hide a missing
    // one in the second.
    sv::Debug::ClearLines();
    c.buy(tables, callback);
    EXPECT_EQ(team().ToJsonString() + store->settingData->ToJsonString(), before);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(flushes, 0);
    EXPECT_FALSE(sv::Debug::Contains(c.analytics));

    purse = price;
    c.buy(tables, callback);
    EXPECT_EQ(c.gems ? team().gem : team().money, 0);
    EXPECT_EQ(calls, std::vector<bool>{true});
    EXPECT_EQ(flushes, 1);
    EXPECT_TRUE(sv::Debug::Contains(c.analytics));
    c.applied(team());
  }
}

TEST_F(PurchaseRules, PriceTypesAndChoicesPickTheCurrencyAndTheLot) {
  // A money bat leaves the gems alone and the other way round.
  team().money = 100000;
  team().gem = 1000;
  tables.PurchaseBat(2, nullptr);
  EXPECT_EQ(team().money, 100000 - tables.BatDataList.GetPrice(2));
  EXPECT_EQ(team().gem, 1000);
  tables.PurchaseBat(8, nullptr);
  EXPECT_EQ(team().gem, 1000 - tables.BatDataList.GetPrice(8));
  // Supplies are always paid in gems; an unknown choice costs nothing and gives nothing.
  const int gems = team().gem;
  bool called = false;
  tables.PurchaseBoosts(1, 4, [&](bool ok) { called = ok; });
  // Choice 4 counts as a success with a price of zero, so true in the callback doesn't prove that
  // anything was received.
  EXPECT_TRUE(called);
  EXPECT_EQ(team().gem, gems);
  EXPECT_EQ(team().autoPlayNum, 0);
}

TEST_F(PurchaseRules, AOneStarFreeAgentCostsTheTwoStarPrice) {
  team().gem = GlobeData::FreePlayerGemPrice.back();
  bool called = false;
  tables.PurchaseFreePlayer(FirstPlayerRated(tables, 1).ID, 0, [&](bool ok) { called = ok; });
  EXPECT_TRUE(called);
  EXPECT_EQ(team().gem, 0);
  EXPECT_TRUE(sv::Debug::Contains("Draft DraftFreeAgent 1"));
}

TEST_F(PurchaseRules, AFreePickIsUsedEvenWhenTheCurrencyIsShortAndTheFirstPickIsLoggedOnce) {
  // Free picks are kept by pack number minus one, so this is one pick for pack 2. Having it skips
  // the payment, which is why no purchase is logged and the empty gem purse doesn't matter.
  team().draftNum[1] = 1;
  int calls = 0;
  tables.PurchaseDraft(2, [&](bool) { ++calls; });
  EXPECT_EQ(team().draftNum[1], 0);
  EXPECT_EQ(team().gem, 0);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(flushes, 1);
  EXPECT_TRUE(store->settingData->FirstDraftPick);
  EXPECT_EQ(sv::Debug::Count("First FirstDraftPick 0"), 1u);
  EXPECT_FALSE(sv::Debug::Contains("Draft DraftPurchase"));

  team().draftNum[1] = 1;
  tables.PurchaseDraft(2, [&](bool) { ++calls; });
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(sv::Debug::Count("First FirstDraftPick 0"), 1u);
}

TEST_F(PurchaseRules, UnknownItemsPacksAndUpgradesAreRefusedWithALogLine) {
  DrawFirstTeam();
  // Plenty of both currencies, so a refusal can come only from the unknown id.
  team().money = team().gem = 1'000'000;
  const std::string before = team().ToJsonString();
  int calls = 0;
  const Callback count = [&](bool) { ++calls; };
  tables.PurchaseBat(40, count);
  tables.PurchaseUniform(0, count);
  tables.PurchaseBoosts(9, 1, count);
  tables.PurchaseDraft(5, count);
  tables.PurchaseDraft(0, count);
  tables.PurchaseUpgrade(10, ECurrencyType::SOFT, count);
  tables.PurchaseFreePlayer(-4, 1, count);
  EXPECT_EQ(team().ToJsonString(), before);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(flushes, 0);
  EXPECT_EQ(test::ErrorLines(), 7u);
}

TEST_F(PurchaseRules, AnUpgradeAtTheLastLevelFindsNoPriceAndChangesNothing) {
  DrawFirstTeam();
  // The price is looked up for the level after the current one, which has no entry here, so the
  // upgrade stops before any charge despite the full purse.
  team().rosterData->HittingCoach = GlobeData::UpgradeLevel;
  team().money = 1'000'000;
  tables.PurchaseUpgrade(1, ECurrencyType::SOFT, nullptr);
  EXPECT_EQ(team().rosterData->HittingCoach, GlobeData::UpgradeLevel);
  EXPECT_EQ(team().money, 1'000'000);
  EXPECT_EQ(test::ErrorLines(), 1u);
}

TEST_F(PurchaseRules, UpdateUpgradeRaisesTheCoachOfEachId) {
  DrawFirstTeam();
  // Listed in the order of the upgrade ids, so id n matches entry n - 1; id 4 is the pitching
  // coach, as in the purchase cases. Reordering the list breaks the match.
  const std::vector<int RosterData::*> coaches = {
      &RosterData::HittingCoach,  &RosterData::BaseCoach,     &RosterData::Trainer,
      &RosterData::PitchingCoach, &RosterData::PitchCalling,  &RosterData::CatcherArm,
      &RosterData::InfieldHands,  &RosterData::OutfieldHands, &RosterData::OutfieldArms};
  for (size_t id = 1; id <= coaches.size(); ++id) {
    tables.UpdateUpgrade(static_cast<int>(id));
    EXPECT_EQ(team().rosterData.get()->*coaches[id - 1], 1) << id;
  }
  const std::string before = team().ToJsonString();
  tables.UpdateUpgrade(0);
  tables.UpdateUpgrade(10);
  EXPECT_EQ(team().ToJsonString(), before);
}

using RewardRules = EconomyTest;

TEST_F(RewardRules, EachRewardTypeGrantsItsKindAndNothingIsSaved) {
  struct Case {
    RewardData reward;
    std::function<int(const MyTeamData&)> read;
    int expected;
  };
  // Each reward is type, id, count. The cases run on one team and add up, so their order matters:
  // item 3 gives 4 drinks, then item 7 adds 1 to reach 5. Pack 102 means pack 2 and lands at index
  // 1. Item 40002 acts as item 2 and is logged as 202. Types -1 and 9 both give the bat with that
  // id.
  const std::vector<Case> cases = {
      {{2, 0, 15}, [](auto& t) { return t.gem; }, 15},
      {{3, 0, 500}, [](auto& t) { return t.money; }, 500},
      {{1, 4, 1}, [](auto& t) { return t.draftNum[3]; }, 1},
      {{1, 102, 2}, [](auto& t) { return t.draftNum[1]; }, 2},  // the hundreds are ignored
      {{0, 1, 3}, [](auto& t) { return t.autoPlayNum; }, 3},
      {{0, 40002, 2}, [](auto& t) { return t.iceWrapNum; }, 2},
      {{0, 3, 4}, [](auto& t) { return t.energyNum; }, 4},
      {{0, 7, 1}, [](auto& t) { return t.energyNum; }, 5},  // any other item: a drink
      {{-1, 7, 0}, [](auto& t) { return int(t.batItem[7]); }, 1},
      {{9, 5, 0}, [](auto& t) { return int(t.batItem[5]); }, 1},
  };
  for (const Case& c : cases) {
    tables.GetReward(c.reward);
    EXPECT_EQ(c.read(team()), c.expected) << c.reward.type << " " << c.reward.id;
  }
  EXPECT_EQ(flushes, 0);
  EXPECT_TRUE(sv::Debug::Contains("Draft DraftObtain 3"));
  EXPECT_TRUE(sv::Debug::Contains("Item ItemObtain 202"));
}

TEST_F(RewardRules, RewardIdsOutsideTheCareersListsGrantNothing) {
  const std::string before = team().ToJsonString();
  // Pack 100 becomes 0 once its hundreds are dropped, which is out of range just as 5 and -3 are.
  // The last two rewards name bats that the list doesn't have.
  for (const RewardData& reward : {RewardData{1, 100, 1}, RewardData{1, 5, 1}, RewardData{1, -3, 1},
                                   RewardData{-1, 12, 0}, RewardData{-1, -1, 0}}) {
    tables.GetReward(reward);
  }
  EXPECT_EQ(team().ToJsonString(), before);
  EXPECT_EQ(test::ErrorLines(), 5u);
  EXPECT_FALSE(sv::Debug::Contains("DraftObtain"));
}

TEST_F(RewardRules, LevelRewardCodesDecodeByKind) {
  // Rows 1..: (type, id, count) of the reward of each level.
  const char* levels = R"(<LevelDataList>
    <LevelData id="0"/>
    <LevelData id="1" reward1Type="0" reward1ID="40010002" reward1Count="3"/>
    <LevelData id="2" reward1Type="0" reward1ID="40020003" reward1Count="2"/>
    <LevelData id="3" reward1Type="0" reward1ID="40040007" reward1Count="9"/>
    <LevelData id="4" reward1Type="0" reward1ID="40030001" reward1Count="9"/>
    <LevelData id="5" reward1Type="1" reward1ID="0"/>
    <LevelData id="6" reward1Type="1" reward1ID="1"/>
    <LevelData id="7" reward1Type="1" reward1ID="2"/>
    <LevelData id="8" reward1Type="1" reward1ID="3"/>
    <LevelData id="9" reward1Type="1" reward1ID="8"/>
    <LevelData id="10" reward1Type="2" reward1ID="6"/>
    <LevelData id="11" reward1Type="3" reward1Count="1500"/>
    <LevelData id="12" reward1Type="4" reward1Count="25"/>
    <LevelData id="13" reward1Type="7" reward1ID="1" reward1Count="99"/>
  </LevelDataList>)";
  ASSERT_TRUE(tables.LoadTable("LevelDataList", levels));
  // An eight-digit id splits into a four-digit kind and an item number: 40010002 is kind 4001,
  // item 2, so its count of 3 goes to iceWrapNum; 40020003 gives two picks of pack 3, at index 2;
  // 40040007 gives bat 7 whatever the count. The type 1 rows together set the five unlock flags.
  // Type 7 adds nothing to the totals below.
  for (int level = 1; level <= 13; ++level) tables.GetLevelUpReward(level);
  EXPECT_EQ(team().iceWrapNum, 3);
  EXPECT_EQ(team().draftNum[2], 2);
  EXPECT_TRUE(team().batItem[7]);
  EXPECT_EQ(team().autoPlayNum + team().energyNum, 0);  // prefix 4003 grants nothing
  EXPECT_TRUE(team().unlockSeason && team().unlockDailyTask && team().unlockCup &&
              team().unlockBatterChallenge && team().unlockField);
  EXPECT_EQ(team().coachLevel, 6);
  EXPECT_EQ(team().money, 1500);
  EXPECT_EQ(team().gem, 25);
  EXPECT_EQ(flushes, 0);
  // A level beyond the table: one error line, nothing granted.
  tables.GetLevelUpReward(99);
  EXPECT_EQ(test::ErrorLines(), 1u);
}

using TradeRules = EconomyTest;

// Inactive batters whose ratings sum to `stars`: tens, then the rest.
void MakeInactiveStars(const StorageManager& tables, MyTeamData& team, int stars) {
  team.inactiveBatter.clear();
  // Whole tens first, then one player for the remainder: 57 gives five tens and a seven, 30 just
  // three tens. The same id is added repeatedly, which is enough for the sum.
  for (; stars >= 10; stars -= 10) team.inactiveBatter.push_back(FirstPlayerRated(tables, 10).ID);
  if (stars > 0) team.inactiveBatter.push_back(FirstPlayerRated(tables, stars).ID);
}

TEST_F(TradeRules, TheStarSumPicksThePackAtEachThreshold) {
  // Each threshold is tested on both sides: sums below 30 give a pick at index 3, 30 to 49 at
  // index 2, 50 to 99 at index 1, and 100 or more at index 0.
  const std::vector<std::pair<int, int>> cases = {{9, 3},  {10, 3}, {29, 3}, {30, 2},  {49, 2},
                                                  {50, 1}, {57, 1}, {99, 1}, {100, 0}, {140, 0}};
  for (const auto& [stars, pack] : cases) {
    sv::Debug::ClearLines();
    team().draftNum = {0, 0, 0, 0};
    team().showTrade = true;
    team().inactivePitcher = {};
    MakeInactiveStars(tables, team(), stars);
    ASSERT_EQ(team().GetInactivePlayerStar(), stars);
    flushes = 0;
    tables.TradePlayer();
    std::vector<int> expected(4);
    expected[static_cast<size_t>(pack)] = 1;
    EXPECT_EQ(team().draftNum, expected) << stars;
    EXPECT_TRUE(team().inactiveBatter.empty());
    EXPECT_FALSE(team().showTrade);
    EXPECT_EQ(flushes, 1);
    EXPECT_TRUE(sv::Debug::Contains("Draft DraftTrade " + std::to_string(pack)));
  }
}

TEST_F(TradeRules, TheShellRefreshesWhereItIsPresent) {
  std::vector<int> spins;
  int top = 0;
  int teams = 0;
  {
    // The shell lives no longer than this app, so its records are copied to the outer variables
    // before the block ends.
    sv::test::TestApp app;
    app.LoadScene("menu", [](sv::Scene&) {
      sv::GameObject::Create("ShellManager")->AddComponent<RecordingShell>();
    });
    auto* shell = static_cast<RecordingShell*>(ShellBridge::Current());
    ASSERT_NE(shell, nullptr);
    team().draftNum[0] = 1;
    tables.PurchaseDraft(1, nullptr);
    tables.GetReward({3, 0, 10});
    tables.TradePlayer();
    spins = shell->draftSpins;
    top = shell->topMenuRefreshes;
    teams = shell->teamMenuRefreshes;
  }
  EXPECT_EQ(spins, std::vector<int>{1});
  EXPECT_EQ(top, 1);
  EXPECT_EQ(teams, 1);
  // Without the shell scene the same rules run and skip it.
  EXPECT_EQ(ShellBridge::Current(), nullptr);
  // The pick set earlier was used up by the first purchase, so this call needs a new one to
  // succeed without paying.
  team().draftNum[0] = 1;
  bool called = false;
  tables.PurchaseDraft(1, [&](bool ok) { called = ok; });
  EXPECT_TRUE(called);
}

}  // namespace
}  // namespace baseball::testing

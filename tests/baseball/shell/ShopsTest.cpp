/*
 * Drives the draft, boost and free-agent shops through their rows and checks both sides of each
 * purchase: what the career holds afterwards and what the rebuilt list shows. A test puts picks,
 * players or currency straight into the career, opens a shop through a ShellManager press, then
 * buys by calling the row's method or by tapping its button. Career changes made while a shop is
 * already built need a Refresh before its rows show them. Purchases can replace row objects, so
 * rows are fetched again from the menu or its table after buying.
 */
#include <gtest/gtest.h>

#include "baseball/foundation/career/StorageManager.h"
#include "baseball/foundation/root/QualityManager.h"
#include "baseball/shell/DialogDraftSpin.h"
#include "baseball/shell/DialogGetPlayer.h"
#include "baseball/shell/DraftItem.h"
#include "baseball/shell/StoreBoostsMenu.h"
#include "baseball/shell/StoreDraftMenu.h"
#include "baseball/shell/StoreFreeAgentsMenu.h"
#include "baseball/shell/TopMenu.h"
#include "platform/prefs/Prefs.h"
#include "tests/baseball/shell/ShellFixture.h"

namespace baseball::testing {
namespace {

class ShopsTest : public ShellTest {
 protected:
  // LoadPastTutorial loads the scene twice, so the menus the tests reach through shell() belong to
  // the second load, made with the main tutorial already marked as done.
  void SetUp() override {
    ShellTest::SetUp();
    LoadPastTutorial();
  }
  const StorageManager& tables() { return *StorageManager::Current(); }
  // The shell holds its menus by a base type. These casts are unchecked and rely on each slot
  // holding exactly the menu class named here.
  StoreDraftMenu& draft() { return static_cast<StoreDraftMenu&>(*shell().storeDraftMenu); }
  StoreBoostsMenu& boosts() { return static_cast<StoreBoostsMenu&>(*shell().storeBoostsMenu); }
  StoreFreeAgentsMenu& agents() { return static_cast<StoreFreeAgentsMenu&>(*shell().storeFreeAgentsMenu); }
  // Players of the rating who are not on the user's team, batters first.
  std::vector<int> FreePlayers(int rating, size_t count) {
    // The result can be shorter than count when too few players match. Callers therefore assert
    // the size or use at(0), which throws on an empty list instead of handing out a bad id.
    std::vector<int> ids;
    for (const PlayerDataList* list : {static_cast<const PlayerDataList*>(&tables().BatterDataList),
                                       static_cast<const PlayerDataList*>(&tables().PitcherDataList)}) {
      for (const PlayerData& p : list->Players()) {
        if (ids.size() < count && p.OverallRating == rating && !tables().IsPlayerAlreadyOnThisUsersRoster(p.ID)) {
          ids.push_back(p.ID);
        }
      }
    }
    return ids;
  }
  template <class Item>
  Item* RowOf(UIVTable& table, int index) {
    // Null covers both a missing row and a row of another kind, such as a title or a trade offer,
    // so callers assert the pointer before reading labels from it.
    sv::GameObject* row = table.GetItemInstance(index);
    return row ? row->GetComponent<Item>() : nullptr;
  }
  // Takes the ShellManager handler itself, so the menu changes by the same route as a button
  // press. The half second afterwards lets the change finish before a test looks at rows.
  void Open(void (ShellManager::*press)()) {
    Wait(1.1f);
    (shell().*press)();
    Wait(0.5f);
  }
};

TEST_F(ShopsTest, APackRowShowsItsFreePicksThenItsPriceOnceThePickIsUsed) {
  // draftNum and DraftArry count packs from 0 while DraftDataList counts from 1, so index 2 here
  // and GetPrice(3) below mean the same pack.
  career().draftNum[2] = 1;
  Open(&ShellManager::StoreDraftPressed);
  ASSERT_EQ(draft().table->GetItemsCount(), 4);
  DraftItem* row = draft().DraftArry[2].get();
  ASSERT_TRUE(row);
  EXPECT_EQ(Text(row->labelButton), "OWN:1");
  EXPECT_FALSE(row->spriteMoney->gameObject()->activeSelf());
  EXPECT_EQ(Text(row->labelYellow), "GUARANTEED 1 - 4 STARS PLAYER");
  // Read before buying, because a pick that is owned must be spent in place of money.
  const int money = career().money;
  row->BuyAction();
  EXPECT_EQ(career().draftNum[2], 0);
  EXPECT_EQ(career().money, money) << "a free pick costs nothing";
  EXPECT_TRUE(Dialog<DialogDraftSpin>()) << "the free pick spins the roulette";
  EXPECT_TRUE(sv::Debug::Contains("Draft DraftOpen 2"));
  // The rebuilt row asks for the pack's price, in the pack's currency.
  DraftItem* rebuilt = draft().DraftArry[2].get();
  // The old row is compared by address only. Once BuyAction has refreshed the list it must not be
  // read.
  ASSERT_NE(rebuilt, row);
  EXPECT_FALSE(rebuilt->labelButton->gameObject()->activeSelf());
  EXPECT_TRUE(rebuilt->spriteMoney->gameObject()->activeSelf());
  EXPECT_EQ(Text(rebuilt->labelNum), std::to_string(tables().DraftDataList.GetPrice(3)));
  EXPECT_EQ(rebuilt->spriteMoney->spriteName(), tables().DraftDataList.GetType(3) != 0 ? "chouma" : "jinbi");
  EXPECT_EQ(draft().DraftArry[0]->spriteMoney->spriteName(), "chouma");
}

TEST_F(ShopsTest, ADraftCountsForTasksOfAnyPackAndOfItsOwnPack) {
  // Two daily tasks of one draft each: any pack, and pack 3 only; a third of pack 1 only.
  auto& rows = const_cast<DailyTaskDataList&>(tables().DailyTaskDataList).DailyTaskData;
  // A full copy of the rows. The table is edited in place through the const_cast and is shared
  // with whatever reads it later, so the copy has to be taken before the loop.
  const auto shipped = rows;
  for (auto [row, pack] : {std::pair{0, "0"}, {1, "3"}, {2, "1"}}) {
    rows[static_cast<size_t>(row)].TaskType = "18";
    rows[static_cast<size_t>(row)].TaskPara1 = "1";
    rows[static_cast<size_t>(row)].TaskPara2 = pack;
    rows[static_cast<size_t>(row)].TaskPara3.reset();
  }
  MyLevelDataAndDailyTask& tasks = career().levelDataAndDailyTask;
  // The ids select the three rows edited above, and flagDailyTask answers in the same order.
  tasks.dailyTaskID = {0, 1, 2};
  tasks.flagDailyTask = {false, false, false};
  career().draftNum[2] = 1;
  Open(&ShellManager::StoreDraftPressed);
  draft().DraftArry[2]->BuyAction();
  // The flags are copied out first, then the table is put back, and only then are they compared.
  // Buying index 2 drafts from pack 3: "0" accepts any pack and "3" matches, while "1" does not,
  // which gives true, true, false.
  const std::vector<bool> done(tasks.flagDailyTask.begin(), tasks.flagDailyTask.end());
  rows = shipped;
  EXPECT_EQ(done, (std::vector<bool>{true, true, false}));
}

TEST_F(ShopsTest, APackTheUserCannotPayForChangesNothing) {
  Open(&ShellManager::StoreDraftPressed);
  DraftItem* row = draft().DraftArry[3].get();
  // Comparing the whole saved text catches a change to any saved field, not just to money or
  // picks.
  const std::string saved = sv::Prefs::GetString("MyTeamData");
  // Opening the shop may log lines of its own, so the log is emptied to leave only what BuyAction
  // writes.
  sv::Debug::ClearLines();
  row->BuyAction();
  EXPECT_EQ(draft().DraftArry[3].get(), row) << "no refresh";
  EXPECT_FALSE(sv::Debug::Contains("DialogDraftSpin"));
  EXPECT_FALSE(sv::Debug::Contains("DraftOpen"));
  EXPECT_EQ(sv::Prefs::GetString("MyTeamData"), saved);
}

TEST_F(ShopsTest, InactivesWorthTenStarsAreTradedForAPickAndTheOfferGoes) {
  // Two players of five stars reach the ten-star threshold exactly, 5 + 5 = 10.
  const std::vector<int> five = FreePlayers(5, 2);
  ASSERT_EQ(five.size(), 2u);
  for (int id : five) career().AddInactivePlayer(id);
  Open(&ShellManager::StoreDraftPressed);
  // Four packs plus the trade offer. The offer comes last, at index 4, and disappears again when
  // the inactives no longer add up to enough.
  ASSERT_EQ(draft().table->GetItemsCount(), 5);
  auto* trade = RowOf<TradeItem>(*draft().table, 4);
  ASSERT_TRUE(trade);
  // The 2 counts players, not stars.
  EXPECT_EQ(Text(trade->labelInfo), "TRADE ALL 2 OF YOUR INACTIVES FOR PICK");
  trade->TradeAction();
  // Batters and pitchers are kept in separate inactive lists, and the trade has to empty both,
  // whichever kind FreePlayers found.
  EXPECT_TRUE(career().inactiveBatter.empty());
  EXPECT_TRUE(career().inactivePitcher.empty());
  // The reward is a pick of the fourth pack, index 3, which then shows as owned in that pack's
  // row.
  EXPECT_EQ(career().draftNum[3], 1);
  EXPECT_EQ(draft().table->GetItemsCount(), 4);
  EXPECT_EQ(Text(draft().DraftArry[3]->labelButton), "OWN:1");
  // Nine stars are not enough.
  career().AddInactivePlayer(FreePlayers(9, 1).at(0));
  draft().Refresh();
  EXPECT_EQ(draft().table->GetItemsCount(), 4);
}

TEST_F(ShopsTest, TheFirstOwnedPickOfTheSecondPackStartsTheDraftTutorial) {
  career().draftNum[1] = 1;
  Open(&ShellManager::StoreDraftPressed);
  ASSERT_TRUE(tutorials().draftItem);
  EXPECT_TRUE(tutorials().draftItem->activeSelf());
  EXPECT_TRUE(tutorials().bg->activeSelf());
  // This taps the button inside the tutorial's own item, not the one in the shop's row. One tap
  // must spend the pick, close the overlay and mark the draft tutorial as done.
  Tap(tutorials().draftItem->transform()->Find("Open")->gameObject());
  EXPECT_EQ(career().draftNum[1], 0);
  EXPECT_FALSE(tutorials().draftItem->activeSelf());
  EXPECT_FALSE(tutorials().bg->activeSelf());
  EXPECT_TRUE(career().tutorialsData.firstDraftMain);
}

TEST_F(ShopsTest, ALotOfTenIceWrapsShowsAtOnceAndAShortPurseBuysNothing) {
  Open(&ShellManager::StoreBoostsPressed);
  ASSERT_EQ(boosts().table->GetItemsCount(), 4);
  // Row 0 is a section title, so the boosts are reached through the boost array rather than by
  // table index.
  EXPECT_EQ(Text(boosts().table->GetItemInstance(0)->GetComponentInChildren<sv::UILabel>()), "BOOSTS");
  StoreBoostsItem* wraps = boosts().boost[1].get();
  ASSERT_TRUE(wraps);
  EXPECT_EQ(wraps->logo->spriteName(), "bingdai");
  // The supplies table counts from 1, so boost[1] has id 2 there. GetPrice3 is the price of the
  // lot of ten.
  const int price = tables().SuppliesDataList.GetPrice3(2);
  EXPECT_EQ(Text(wraps->price3), std::to_string(price));
  wraps->BuyTen();
  EXPECT_EQ(career().iceWrapNum, 0);
  EXPECT_EQ(Text(wraps->ownNum), "YOU OWN:0");
  // One gem more than the price: a remainder of exactly 1 proves that the full price was taken,
  // and taken once.
  career().gem = price + 1;
  Tap(wraps->transform()->Find("BuyTen")->gameObject());
  EXPECT_EQ(career().iceWrapNum, 10);
  EXPECT_EQ(career().gem, 1);
  EXPECT_EQ(Text(wraps->ownNum), "YOU OWN:10");
  EXPECT_EQ(Text(shell().topMenu->gem), "1");
}

TEST_F(ShopsTest, AFreeAgentIsPricedByHisStarsAndJoinsTheTeamWhenBought) {
  const int six = FreePlayers(6, 1).at(0);
  const int one = FreePlayers(1, 1).at(0);
  career().freeAgentData = std::make_shared<FreeAgentData>();
  // Rows follow the order of PlayerIds, so the six-star player is row 0 and the one-star player
  // row 1.
  career().freeAgentData->PlayerIds = {six, one};
  career().freeAgentData->nextUpdated = Clock::Ticks(2030, 1, 1, 0, 0);
  agents().Refresh();  // the list is built at start-up and on refreshes, not on entry
  Open(&ShellManager::StoreFreeAgentsPressed);
  ASSERT_EQ(agents().table->GetItemsCount(), 2);
  auto* sixRow = RowOf<FreePlayerItem>(*agents().table, 0);
  auto* oneRow = RowOf<FreePlayerItem>(*agents().table, 1);
  // In both rows the money price is 200 times the gem price: 100 gives 20000 and 2 gives 400.
  EXPECT_EQ(Text(sixRow->price1), "100");
  EXPECT_EQ(Text(sixRow->price2), "20000");
  // A one-star player is priced as a two-star one, and that is what buying him costs.
  EXPECT_EQ(Text(oneRow->price1), "2");
  EXPECT_EQ(Text(oneRow->price2), "400");
  const PlayerData& player = *tables().GetPlayerByID(six);
  EXPECT_EQ(Text(sixRow->block.playerName), player.PlayerName);
  EXPECT_EQ(Text(sixRow->block.label[0]), player.IsBatter() ? "BAT" : "PITCH");

  // One gem short of the price, the nearest amount that must still be refused.
  career().gem = 99;
  sixRow->BuyWithHardCurrency();
  EXPECT_EQ(agents().table->GetItemsCount(), 2) << "99 gems do not pay 100";
  career().gem = 150;
  Tap(sixRow->transform()->Find("BuyGems")->gameObject());
  EXPECT_EQ(career().gem, 50);
  EXPECT_TRUE(tables().IsPlayerAlreadyOnThisUsersRoster(six));
  ASSERT_EQ(agents().table->GetItemsCount(), 1);
  // With the bought player gone the other one moves up to row 0, so sixRow is no longer used from
  // here on.
  EXPECT_EQ(RowOf<FreePlayerItem>(*agents().table, 0)->id, one);
  EXPECT_TRUE(Dialog<DialogGetPlayer>()) << "the bought player's card opens";
  EXPECT_NE(sv::Prefs::GetString("MyTeamData").find(std::to_string(six)), std::string::npos);

  // Exactly the price: a balance equal to the cost is enough and ends at 0.
  career().money = 400;
  RowOf<FreePlayerItem>(*agents().table, 0)->BuyWithSoftCurrency();
  EXPECT_EQ(career().money, 0);
  EXPECT_TRUE(tables().IsPlayerAlreadyOnThisUsersRoster(one));
}

TEST_F(ShopsTest, TheTabButtonsOfTheDraftAndFreeAgentShopsShowOnlyThereAndByTier) {
  struct Case {
    Quality tier;
    bool freeInDraft;
  } cases[] = {{Quality::Low, true}, {Quality::Worst, false}};
  for (const Case& c : cases) {
    // The tier is set before the scene is loaded again, so the menus checked below are built under
    // it and not under the tier of SetUp.
    QualityManager::ForceQuality(c.tier);
    LoadPastTutorial();
    Open(&ShellManager::StoreDraftPressed);
    EXPECT_TRUE(draft().buttonDraft->activeSelf());
    // Only the free-agent button in the draft shop depends on the tier. In the free-agent shop
    // both buttons show on either tier.
    EXPECT_EQ(draft().buttonFree->activeSelf(), c.freeInDraft);
    Open(&ShellManager::StoreFreeAgentsPressed);
    EXPECT_TRUE(agents().buttonDraft->activeSelf());
    EXPECT_TRUE(agents().buttonFree->activeSelf());
    Open(&ShellManager::StoreBoostsPressed);
    EXPECT_FALSE(agents().buttonDraft->activeSelf());
    EXPECT_FALSE(agents().buttonFree->activeSelf());
  }
}

}  // namespace
}  // namespace baseball::testing

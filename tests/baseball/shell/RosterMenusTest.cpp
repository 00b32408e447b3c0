/*
 * Checks the batter and pitcher menus: the order of their lists, the rating captions, swaps, the
 * trade offer for spare players and the player card. Tests arrange the user's roster and inactive
 * lists, refresh or open a menu, and act through its rows and dialogs as a player would. A swap
 * goes from a row to the swap dialog, which rewrites the roster, saves it and then calls back so
 * the menu can update its two rows. Roster, inactive lists and saved text are therefore checked
 * along with what the rows show.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "baseball/foundation/career/StorageManager.h"
#include "baseball/foundation/tables/DataTables.h"
#include "baseball/shell/BaseballStatFormat.h"
#include "baseball/shell/DialogPlayerInfo.h"
#include "baseball/shell/DialogRequest.h"
#include "baseball/shell/DialogSwapPlayer.h"
#include "baseball/shell/PlayerRatingBlock.h"
#include "baseball/shell/StatsTeamItem.h"
#include "baseball/shell/TeamMenu.h"
#include "baseball/shell/TeamRosterItem.h"
#include "baseball/shell/TeamRosterSectionTitleItem.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui2d/UIPanel.h"
#include "tests/baseball/shell/ShellFixture.h"

namespace baseball::testing {
namespace {

using Slot = ERosterPositionType;

class RosterMenusTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    LoadPastTutorial();
  }
  TeamBattersMenu& batters() { return static_cast<TeamBattersMenu&>(*shell().teamBatterMenu); }
  TeamPitchersMenu& pitchers() { return static_cast<TeamPitchersMenu&>(*shell().teamPitcherMenu); }
  RosterData& roster() { return *career().rosterData; }
  static const DataTables& tables() { return *DataTables::Current(); }

  // The list as it reads: a title's text, a player row's id.
  static std::vector<std::string> Lines(const TeamMenu& menu) {
    std::vector<std::string> lines;
    for (int i = 0; i < menu.table->GetItemsCount(); ++i) {
      sv::GameObject* row = menu.table->GetItemInstance(i);
      if (auto* title = row->GetComponent<TeamRosterSectionTitleItem>()) {
        lines.push_back(Text(title->label));
      } else if (auto* item = row->GetComponent<TeamRosterItem>()) {
        lines.push_back(std::to_string(item->playerID));
      }
    }
    return lines;
  }
  // Reads the ids from the roster at the time of the call, so the expected list has to be built
  // after any swap.
  std::vector<std::string> Slots(std::initializer_list<Slot> slots) {
    std::vector<std::string> ids;
    for (Slot slot : slots) ids.push_back(std::to_string(roster().GetRosterPositionType(slot)));
    return ids;
  }
  // A player of the tables not on the user's team, by position.
  int FreePlayer(EPlayerPosition position, int rating = 3) {
    return StorageManager::Current()->FindRandomFreeAgentPositionAtGivenStarLevel(rating, position);
  }
  // Inactive catchers whose stars add up to `sum`.
  void BenchStars(int sum) {
    // Clearing both lists first makes the sum exact even when the helper is called twice in one
    // test.
    career().inactiveBatter.clear();
    career().inactivePitcher.clear();
    int stars = 0;
    while (stars < sum) {
      // Takes up to five stars at a time: a sum of 10 becomes 5 and 5, a sum of 9 becomes 5 and 4.
      // The count goes by the rating in the tables, and the final check fails if a pick overshot.
      const int id = FreePlayer(EPlayerPosition::Catcher, std::min(sum - stars, 5));
      career().AddInactivePlayer(id);
      stars += tables().GetPlayerByID(id)->OverallRating;
    }
    ASSERT_EQ(career().GetInactivePlayerStar(), sum);
  }
  // Gives null when the player has no row in this menu, so callers check it before pressing
  // anything.
  TeamRosterItem* Row(TeamMenu& menu, int playerId) {
    sv::GameObject* row = menu.table->GetItemInstance(TableItemId(playerId));
    return row ? row->GetComponent<TeamRosterItem>() : nullptr;
  }
  // Presses SWAP on the player's row and CHOOSE on the candidate's row of the dialog.
  void SwapFromMenu(TeamMenu& menu, int playerId, int candidateId) {
    TeamRosterItem* row = Row(menu, playerId);
    ASSERT_TRUE(row);
    row->SwapAction();
    DialogSwapPlayer* dialog = Dialog<DialogSwapPlayer>();
    ASSERT_TRUE(dialog);
    sv::GameObject* choice = dialog->table->GetItemInstance(TableItemId(candidateId));
    ASSERT_TRUE(choice) << "player " << candidateId << " is not offered";
    choice->GetComponent<PlayerSwapItem>()->SwapAction();
    // Lets the dialog close and the menu take in the swap before the caller looks at either.
    Wait(0.5f);
  }
};

TEST_F(RosterMenusTest, ListsFollowTheirSectionsAndSkipInactiveIdsOfTheOtherKindOrUnknown) {
  const int bench = FreePlayer(EPlayerPosition::Catcher);
  const int pitcher = roster().SP1;
  // One real catcher, one id that is not in the tables and one pitcher; just the catcher may
  // appear in the batters' list.
  career().inactiveBatter = {bench, 999999, pitcher};
  batters().Refresh();
  std::vector<std::string> want = {"LINEUP"};
  for (const auto& id : Slots({Slot::Catcher, Slot::FirstBase, Slot::SecondBase, Slot::ThirdBase,
                              Slot::Shortstop, Slot::LeftField, Slot::CenterField,
                              Slot::RightField, Slot::DesignatedHitter})) {
    want.push_back(id);
  }
  want.push_back("SUBSTITUTES");
  for (const auto& id : Slots({Slot::Sub1, Slot::Sub2, Slot::Sub3})) want.push_back(id);
  want.push_back("INACTIVE");
  want.push_back(std::to_string(bench));
  EXPECT_EQ(Lines(batters()), want);

  // With nobody inactive the section title still stands as the last line of the list.
  career().inactivePitcher.clear();
  pitchers().Refresh();
  want = {"STARTERS"};
  for (const auto& id : Slots({Slot::SP1, Slot::SP2, Slot::SP3, Slot::SP4, Slot::SP5})) want.push_back(id);
  want.push_back("RELIEVERS");
  for (const auto& id : Slots({Slot::LongRelief, Slot::RP1, Slot::RP2, Slot::SetupMan, Slot::Closer})) {
    want.push_back(id);
  }
  want.push_back("INACTIVE");
  EXPECT_EQ(Lines(pitchers()), want);
}

TEST_F(RosterMenusTest, RowsShowTheRatingBlockAndTheRosterSlot) {
  TeamRosterItem* catcher = Row(batters(), roster().Catcher);
  ASSERT_TRUE(catcher);
  const PlayerData& c = *tables().GetPlayerByID(roster().Catcher);
  EXPECT_EQ(Text(catcher->labelRosterPosition), "C");
  EXPECT_EQ(Text(catcher->block.playerName), c.PlayerName);
  EXPECT_EQ(Text(catcher->block.labelNum2), std::to_string(c.PowerRating));
  EXPECT_EQ(Text(catcher->block.label2), "PWR");
  TeamRosterItem* ace = Row(pitchers(), roster().SP1);
  ASSERT_TRUE(ace);
  EXPECT_EQ(Text(ace->labelRosterPosition), "SP1");
  EXPECT_EQ(Text(ace->block.label1), "PITCH");
  // The third number of a pitcher is his control, matching the CTL caption in third place.
  EXPECT_EQ(Text(ace->block.labelNum3),
            std::to_string(tables().GetPlayerByID(roster().SP1)->ControlRating));
}

TEST(PlayerRatingBlock, CaptionsFollowTheScreenAndTheRoleAndBothHandsShowRight) {
  struct Case {
    PlayerRatingBlock::Captions captions;
    EPlayerPosition position;
    std::vector<std::string> want;
  };
  using C = PlayerRatingBlock::Captions;
  const std::vector<Case> cases = {
      {C::Roster, EPlayerPosition::Catcher, {"BAT", "PWR", "HIT", "SPD"}},
      {C::Swap, EPlayerPosition::Catcher, {"BAT", "POW", "HIT", "SPD"}},
      {C::Card, EPlayerPosition::Catcher, {"BAT", "PWR", "HIT", "SPD"}},
      {C::Roster, EPlayerPosition::Starter, {"PITCH", "ARM", "CTL", "STF"}},
      {C::Swap, EPlayerPosition::LongRelief, {"PITCH", "ARM", "CTL", "STF"}},
      // Only the four pitcher positions themselves make a pitcher; a mix of their bits does not.
      {C::Roster, static_cast<EPlayerPosition>(1024 | 2048), {"BAT", "PWR", "HIT", "SPD"}},
      {C::Card, EPlayerPosition::ShortRelief, {"Pitch", "ARM", "CTL", "STF"}},
  };
  sv::test::TestApp app;
  sv::GameObject* obj = sv::GameObject::Create("Block");
  PlayerRatingBlock block;
  // Just five labels exist here and the block's others stay unset, so Fill has to cope with labels
  // that are not there.
  for (auto* label : {&block.label1, &block.label2, &block.label3, &block.label4, &block.labelNum1}) {
    *label = sv::GameObject::Create("Label", obj->transform())->AddComponent<sv::UILabel>();
  }
  for (const Case& c : cases) {
    PlayerData player;
    player.PlayerPosition = c.position;
    // A player who uses both hands is shown as "R", not with a letter of his own.
    player.Handedness = EHandedness::Both;
    block.Fill(player, c.captions);
    EXPECT_EQ((std::vector<std::string>{block.label1->text(), block.label2->text(),
                                        block.label3->text(), block.label4->text()}),
              c.want);
    EXPECT_EQ(block.labelNum1->text(), "R");
  }
}

TEST_F(RosterMenusTest, SwapsRewriteTheRosterAndSaveBeforeTheCallback) {
  const int catcher = roster().Catcher;
  // Drawn for the catcher's own position, so that he is offered as a candidate for that slot.
  const int bench = FreePlayer(tables().GetPlayerByID(catcher)->PlayerPosition);
  career().AddInactivePlayer(bench);
  batters().Refresh();
  // Lineup <-> inactive: the bench player takes the slot, the starter sits out.
  SwapFromMenu(batters(), catcher, bench);
  EXPECT_EQ(roster().Catcher, bench);
  EXPECT_EQ(career().inactiveBatter, std::vector<int>{catcher});
  EXPECT_FALSE(Dialog<DialogSwapPlayer>());
  // Inactive <-> lineup from the inactive player's row: back as they were.
  SwapFromMenu(batters(), catcher, bench);
  EXPECT_EQ(roster().Catcher, catcher);
  EXPECT_EQ(career().inactiveBatter, std::vector<int>{bench});
  // Lineup <-> lineup: two slots exchange their players.
  const int dh = roster().DesignatedHitter;
  const std::vector<int> offered =
      roster().GetListOfPlayerIDsEligibleToSwapIntoThisPlayersRosterSlot(Slot::DesignatedHitter, dh);
  // Candidates may also come from the inactive list; this picks the first who holds a slot, so
  // that two slots change places.
  const auto other = std::find_if(offered.begin(), offered.end(), [&](int id) {
    return roster().GetPosition(id) != Slot::Inactive;
  });
  ASSERT_NE(other, offered.end());
  const int otherId = *other;
  // Noted before the swap, because afterwards this player is found in the designated hitter's
  // slot.
  const Slot otherSlot = roster().GetPosition(otherId);
  // Stays at -1 if the callback never runs, and then the comparison below fails.
  int savesAtCallback = -1;
  std::string savedAtCallback;
  shell().ShowDialogSwapPlayer(dh, [&](int a, int b) {
    EXPECT_EQ(a, dh);
    EXPECT_EQ(b, otherId);
    savesAtCallback = flushes;
    // Read inside the callback: text that already names the new hitter shows that the save came
    // first, which a look after the swap could not tell.
    savedAtCallback = sv::Prefs::GetString("MyTeamData");
  });
  const int before = flushes;
  Dialog<DialogSwapPlayer>()->Swap(otherId);
  EXPECT_EQ(roster().DesignatedHitter, otherId);
  EXPECT_EQ(roster().GetRosterPositionType(otherSlot), dh);
  EXPECT_GT(savesAtCallback, before);
  EXPECT_NE(savedAtCallback.find("\"DesignatedHitter\":" + std::to_string(otherId)), std::string::npos);
}

TEST_F(RosterMenusTest, TwoInactivePlayersAreNeverSwapped) {
  const int a = FreePlayer(EPlayerPosition::Catcher);
  career().AddInactivePlayer(a);
  const int b = FreePlayer(EPlayerPosition::Catcher);
  career().AddInactivePlayer(b);
  bool called = false;
  shell().ShowDialogSwapPlayer(a, [&](int, int) { called = true; });
  const int before = flushes;
  Dialog<DialogSwapPlayer>()->Swap(b);
  EXPECT_FALSE(called);
  // A refused swap must not write either, so the save counter stands still and the order of the
  // list is unchanged.
  EXPECT_EQ(flushes, before);
  EXPECT_EQ(career().inactiveBatter, (std::vector<int>{a, b}));
  EXPECT_TRUE(sv::Debug::Contains("both inactive; the swap is refused"));
}

TEST_F(RosterMenusTest, AfterASwapTheTwoRowsShowEachOtherAndExchangeKeys) {
  const int catcher = roster().Catcher;
  const int bench = FreePlayer(tables().GetPlayerByID(catcher)->PlayerPosition);
  career().AddInactivePlayer(bench);
  batters().Refresh();
  // The row objects are held across the swap to tell an update in place from a rebuilt list.
  sv::GameObject* catcherRow = batters().table->GetItemInstance(TableItemId(catcher));
  sv::GameObject* benchRow = batters().table->GetItemInstance(TableItemId(bench));
  SwapFromMenu(batters(), catcher, bench);
  // The list is not rebuilt: the row objects stay where they were, each showing the other.
  EXPECT_EQ(catcherRow->GetComponent<TeamRosterItem>()->playerID, bench);
  EXPECT_EQ(benchRow->GetComponent<TeamRosterItem>()->playerID, catcher);
  // Looking up the new id has to give the old row. If the keys stayed behind, the next swap or
  // scroll would act on the wrong player.
  EXPECT_EQ(batters().table->GetItemInstance(TableItemId(bench)), catcherRow);
  EXPECT_EQ(batters().table->GetItemInstance(TableItemId(catcher)), benchRow);
  EXPECT_EQ(Text(catcherRow->GetComponent<TeamRosterItem>()->labelRosterPosition), "C");
  EXPECT_EQ(catcherRow->GetComponent<TeamRosterItem>()->SwapInAnimationController->State(),
            ControlStateController::ControlState::BringIn);
  // The same id twice only scrolls.
  batters().SwapPlayers(bench, bench);
  EXPECT_EQ(batters().table->GetItemInstance(TableItemId(bench)), catcherRow);
}

TEST_F(RosterMenusTest, TheTradeOfferComesOnceAtAnInactiveStarSumOfTen) {
  BenchStars(10);
  Wait(1.1f);
  shell().TeamBatterPressed();
  Wait(0.5f);
  DialogRequest* offer = Dialog<DialogRequest>();
  ASSERT_TRUE(offer);
  // The flag records that the offer was made. It survives a refusal, which keeps the pitchers'
  // menu from asking again.
  EXPECT_TRUE(career().showTrade);
  offer->NoAction();
  Wait(0.5f);
  Wait(1.1f);
  shell().TeamPitcherPressed();
  Wait(0.5f);
  EXPECT_FALSE(Dialog<DialogRequest>());
  EXPECT_TRUE(career().showTrade);
}

TEST_F(RosterMenusTest, AcceptingTheTradeEmptiesTheInactiveSectionForAPick) {
  BenchStars(9);
  Wait(1.1f);
  shell().TeamBatterPressed();
  Wait(0.5f);
  EXPECT_FALSE(Dialog<DialogRequest>()) << "9 stars are not enough";
  // The helper starts from empty lists, so the sum is now 10 and not 19.
  BenchStars(10);
  const int picks = career().draftNum[3];
  Wait(1.1f);
  shell().TeamPitcherPressed();
  Wait(0.5f);
  ASSERT_TRUE(Dialog<DialogRequest>());
  Dialog<DialogRequest>()->YesAction();
  Wait(0.5f);
  EXPECT_TRUE(career().inactiveBatter.empty());
  EXPECT_EQ(career().draftNum[3], picks + 1);
  // Unlike a refusal, accepting takes the flag back.
  EXPECT_FALSE(career().showTrade);
  // The trade was accepted from the pitchers' menu, yet the batters' list must have lost its
  // inactive rows too.
  EXPECT_EQ(Lines(batters()).back(), "INACTIVE");
}

TEST_F(RosterMenusTest, ThePitcherCardNamesHisPitchesAndLaysOutTwelveStatistics) {
  const int ace = roster().SP1;
  Row(pitchers(), ace)->InfoAction();
  Wait(0.5f);
  EXPECT_TRUE(sv::Debug::Contains("Info pressed: " + std::to_string(ace)));
  DialogPlayerInfo* card = Dialog<DialogPlayerInfo>();
  ASSERT_TRUE(card);
  const PlayerData& p = *tables().GetPlayerByID(ace);
  ASSERT_TRUE(p.PitchTypes);
  const std::string names = Text(card->pitchType);
  // Names are joined by single commas, so four pitches give three. The next two checks rule out
  // spaces around them.
  EXPECT_EQ(static_cast<size_t>(std::count(names.begin(), names.end(), ',')), p.PitchTypes->size() - 1);
  EXPECT_EQ(names.find(" ,"), std::string::npos);
  EXPECT_EQ(names.find(", "), std::string::npos);
  EXPECT_TRUE(card->pitchType->gameObject()->activeSelf());
  EXPECT_EQ(Text(card->block.label1), "Pitch");
  // Cells are found in the order they hang under the parent, so index 1 is the second statistic
  // and index 11 the last.
  std::vector<StatsTeamItem*> cells = card->parent->gameObject()->GetComponentsInChildren<StatsTeamItem>(true);
  ASSERT_EQ(cells.size(), 12u);
  EXPECT_EQ(Text(cells[1]->label1), BaseballStatFormat::GetStatAbbreviation(EStats::InningsPitched));
  // The last cell's place depends on both the column and the row step, so it guards the whole
  // grid.
  EXPECT_EQ(cells[11]->transform()->localPosition(), sv::Vector3(300, -150, 0));
  card->Close();
  Wait(0.5f);
  Row(batters(), roster().Catcher)->InfoAction();
  Wait(0.5f);
  card = Dialog<DialogPlayerInfo>();
  ASSERT_TRUE(card);
  // A batter has no pitches to name, so the label is hidden and not just left empty.
  EXPECT_FALSE(card->pitchType->gameObject()->activeSelf());
  EXPECT_EQ(Text(card->block.label1), "BAT");
}

TEST_F(RosterMenusTest, ADialogOpenedOverAnotherDrawsItsListAboveIt) {
  shell().ShowPlayerInfo(roster().SP1);
  shell().ShowDialogSwapPlayer(roster().SP2, {});
  int below = 0;
  // The first dialog has panels of its own inside it, so the highest of them is what the second
  // dialog has to clear.
  for (auto* panel : Dialog<DialogPlayerInfo>()->gameObject()->GetComponentsInChildren<sv::UIPanel>(true)) {
    below = std::max(below, panel->depth());
  }
  DialogSwapPlayer* swap = Dialog<DialogSwapPlayer>();
  const int frame = swap->GetComponent<sv::UIPanel>()->depth();
  const int list = swap->table->GetComponent<sv::UIPanel>()->depth();
  EXPECT_GT(frame, below);
  // The list draws in a panel separate from the dialog's frame. At an equal or lower depth its
  // rows could vanish behind the frame.
  EXPECT_GT(list, frame);
}

}  // namespace
}  // namespace baseball::testing

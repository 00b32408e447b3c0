#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "baseball/foundation/career/StorageManager.h"
#include "baseball/foundation/tables/DataTables.h"
#include "baseball/shell/DialogDraftSpin.h"
#include "baseball/shell/DialogGetPlayer.h"
#include "baseball/shell/DraftRouletteLayout.h"
#include "platform/prefs/Prefs.h"
#include "tests/baseball/shell/ShellFixture.h"

namespace baseball::testing {
namespace {

class DraftRouletteTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    LoadPastTutorial();
  }
  std::vector<int> Owned() {
    std::vector<int> owned = career().inactiveBatter;
    owned.insert(owned.end(), career().inactivePitcher.begin(), career().inactivePitcher.end());
    for (int slot = 0; slot < RosterData::SlotCount; ++slot) {
      owned.push_back(career().rosterData->GetRosterPositionType(static_cast<ERosterPositionType>(slot)));
    }
    return owned;
  }
  // A roulette made from its template, with the flank draws fixed, spun for pack 2 and shown,
  // as the shell's opener does.
  DialogDraftSpin* Spin(float r1, float r2) {
    sv::GameObject* obj =
        sv::Templates::Instantiate(DraftRouletteLayout::kDraftSpin, shell().popupsRoot->transform());
    auto* d = obj->GetComponent<DialogDraftSpin>();
    std::vector<float> draws = {r1, r2};
    d->randomValue = [draws, k = size_t{0}]() mutable { return draws[k++ % 2]; };
    d->Set(2);
    d->Show();
    return d;
  }
  static int Card(const DialogDraftSpin& d, int k) {
    const auto& card = d.potentialPlayerInstances[static_cast<size_t>(k)];
    return card ? card->shownId : -1;
  }
};

TEST_F(DraftRouletteTest, TheDraftedPlayerSitsBetweenHisFlanksByTheTwoDraws) {
  // The draws join the exclusion list in their order: 26 strip cards, the drafted player, then
  // L1, H, L2 and the last card.
  struct Case {
    float r1, r2;
    int before, after;  // exclusion-list places of cards 26 and 28
  };
  for (const Case& c : {Case{0.6f, 0.2f, 27, 28}, Case{0.4f, 0.9f, 29, 27}, Case{0.6f, 0.9f, 27, 29},
                        Case{0.4f, 0.2f, 28, 27}}) {
    DialogDraftSpin* d = Spin(c.r1, c.r2);
    ASSERT_EQ(d->playerExclusionList.size(), 31u);
    const std::vector<int>& drawn = d->playerExclusionList;
    EXPECT_EQ(Card(*d, 26), drawn[static_cast<size_t>(c.before)]) << c.r1 << " " << c.r2;
    EXPECT_EQ(Card(*d, 27), drawn[26]);
    EXPECT_EQ(Card(*d, 28), drawn[static_cast<size_t>(c.after)]) << c.r1 << " " << c.r2;
    EXPECT_EQ(Card(*d, 29), drawn[30]);
    EXPECT_EQ(d->playerToBuy->ID, drawn[26]);
    EXPECT_EQ(d->potentialPlayerInstances[27]->transform()->localPosition().x,
              27 * DraftRouletteLayout::kSpacing);
    d->Close();
    Wait(1.5f);
  }
}

TEST_F(DraftRouletteTest, APackShowsThirtyDifferentStrangersAndSavesTheDraftedPlayerAtOnce) {
  const std::vector<int> owned = Owned();
  career().draftNum[1] = 1;
  const int savesBefore = flushes;
  bool paid = false;
  StorageManager::Current()->PurchaseDraft(2, [&](bool ok) { paid = ok; });
  // No frame has run: the outcome is already in the save.
  DialogDraftSpin* d = Dialog<DialogDraftSpin>();
  ASSERT_TRUE(d);
  EXPECT_TRUE(paid);
  EXPECT_EQ(career().draftNum[1], 0);
  std::set<int> shown;
  for (int k = 0; k < DialogDraftSpin::PLAYER_LIST_NUM; ++k) {
    const int id = Card(*d, k);
    EXPECT_GT(id, 0) << "card " << k;
    EXPECT_EQ(std::count(owned.begin(), owned.end(), id), 0) << "card " << k << " shows an owned player";
    shown.insert(id);
  }
  EXPECT_EQ(shown.size(), 30u);
  ASSERT_TRUE(d->playerToBuy);
  const int drafted = d->playerToBuy->ID;
  EXPECT_TRUE(StorageManager::Current()->IsPlayerAlreadyOnThisUsersRoster(drafted));
  EXPECT_GT(flushes, savesBefore);
  const std::string saved = sv::Prefs::GetString("MyTeamData");
  EXPECT_NE(saved.find(std::to_string(drafted)), std::string::npos);
  // The strip moves by one of its spins and stops with the drafted card under the marker, the
  // window's middle, well within half a card.
  Wait(1.0f);
  EXPECT_LT(d->PlayersListRoot->localPosition().x, 0);
  Wait(6.0f);
  const float drafted27 = d->PlayersListRoot->localPosition().x +
                          d->potentialPlayerInstances[27]->transform()->localPosition().x;
  EXPECT_LT(std::abs(drafted27), 30.0f) << "spin group " << d->currentTweenGroup;
}

TEST_F(DraftRouletteTest, ClosingOpensTheNewPlayerCardWhichFillsAfterASecond) {
  DialogDraftSpin* d = Spin(0.6f, 0.2f);
  const int drafted = d->playerToBuy->ID;
  const ERosterPositionType placed = d->swapPosition;
  d->CloseAction();
  d->CloseAction();
  app->Step(1);
  std::vector<DialogGetPlayer*> cards = shell().popupsRoot->GetComponentsInChildren<DialogGetPlayer>(true);
  ASSERT_EQ(cards.size(), 1u) << "one close, one card";
  DialogGetPlayer* card = cards[0];
  EXPECT_TRUE(card->Waiting());
  EXPECT_FALSE(card->controller->gameObject()->activeSelf());
  Wait(0.9f);
  EXPECT_TRUE(card->Waiting());
  Wait(0.2f);
  EXPECT_FALSE(card->Waiting());
  EXPECT_TRUE(card->controller->gameObject()->activeSelf());
  EXPECT_EQ(Text(card->block.playerName), DataTables::Current()->GetPlayerByID(drafted)->PlayerName);
  EXPECT_EQ(card->placedPosition->gameObject()->activeSelf(), placed != ERosterPositionType::Inactive);
  // OK leads to the level-up once its tasks are done.
  career().levelDataAndDailyTask.flagLevelTask = {true, true, true};
  card->OKAction();
  Wait(1.0f);
  EXPECT_FALSE(Dialog<DialogGetPlayer>());
  EXPECT_TRUE(Active(shell().levelUpMenu.get()));
}

// A player closes the roulette with a tap on CONTINUE, once the strip has stopped or while it
// still spins, and then the new-player card with a tap on OK: nothing left behind takes the
// touches.
TEST_F(DraftRouletteTest, TapsOnContinueAndThenOkCloseTheRouletteAndTheCard) {
  for (float spun : {8.0f, 1.0f}) {
    SCOPED_TRACE("tapped after " + std::to_string(spun) + " s");
    DialogDraftSpin* d = Spin(0.6f, 0.2f);
    Wait(spun);
    Tap(d->transform()->Find("Frame/Close")->gameObject());
    Wait(0.5f);
    EXPECT_FALSE(Dialog<DialogDraftSpin>());
    DialogGetPlayer* card = Dialog<DialogGetPlayer>();
    ASSERT_TRUE(card);
    Wait(1.0f);
    Tap(card->controller->transform()->Find("Ok")->gameObject());
    Wait(0.5f);
    EXPECT_FALSE(Dialog<DialogGetPlayer>());
  }
}

TEST_F(DraftRouletteTest, TheCardNamesTheSlotOrHidesTheLineForAnInactivePlayer) {
  const PlayerData& ace = *DataTables::Current()->GetPlayerByID(career().rosterData->SP1);
  shell().ShowDialogGetPlayer(ace, ERosterPositionType::SP1);
  Wait(1.2f);
  DialogGetPlayer* card = Dialog<DialogGetPlayer>();
  ASSERT_TRUE(card);
  EXPECT_EQ(Text(card->placedPosition), "Player placed at SP1");
  EXPECT_EQ(Text(card->block.label1), "PITCH");
  // The back key's plain close does not lead to the level-up.
  career().levelDataAndDailyTask.flagLevelTask = {true, true, true};
  card->Close();
  Wait(1.0f);
  shell().ShowDialogGetPlayer(ace, ERosterPositionType::Inactive);
  // The back key during the wait still closes the card.
  card = Dialog<DialogGetPlayer>();
  ASSERT_TRUE(card);
  card->Close();
  EXPECT_FALSE(card->placedPosition->gameObject()->activeSelf());
  Wait(1.0f);
  EXPECT_FALSE(Dialog<DialogGetPlayer>());
  EXPECT_FALSE(Active(shell().levelUpMenu.get()));
}

TEST_F(DraftRouletteTest, WithoutSpinsTheStripStaysAndClosingStillOpensTheCard) {
  sv::GameObject* obj =
      sv::Templates::Instantiate(DraftRouletteLayout::kDraftSpin, shell().popupsRoot->transform());
  auto* d = obj->GetComponent<DialogDraftSpin>();
  d->rollTweenGroups.clear();
  d->Set(1);
  Wait(1.0f);
  EXPECT_EQ(d->PlayersListRoot->localPosition().x, 0);
  d->Close();
  Wait(1.2f);
  EXPECT_TRUE(Dialog<DialogGetPlayer>());
}

TEST_F(DraftRouletteTest, WithTheTablesNearlyDrawnOutTheRouletteStopsDrawingAndAddsNobody) {
  // Every free player but three is already on the strip: the draws run dry before the drafted
  // player's turn, and each draw is made once.
  sv::GameObject* obj =
      sv::Templates::Instantiate(DraftRouletteLayout::kDraftSpin, shell().popupsRoot->transform());
  auto* d = obj->GetComponent<DialogDraftSpin>();
  const DataTables& tables = *DataTables::Current();
  int left = 3;
  for (const auto* list : {&tables.BatterDataList.Players(), &tables.PitcherDataList.Players()}) {
    for (const PlayerData& p : *list) {
      if (StorageManager::Current()->IsPlayerAlreadyOnThisUsersRoster(p.ID)) continue;
      if (left > 0 && p.IsBatter()) {
        --left;
        continue;
      }
      d->AddToExclusionList(p.ID);
    }
  }
  const size_t excluded = d->playerExclusionList.size();
  const std::vector<int> owned = Owned();
  d->Set(2);
  EXPECT_EQ(d->playerExclusionList.size(), excluded + 3);
  EXPECT_FALSE(d->playerToBuy);
  EXPECT_TRUE(sv::Debug::Contains("found no player to draft"));
  EXPECT_EQ(Owned(), owned);
  EXPECT_GT(Card(*d, 2), 0);
  EXPECT_EQ(Card(*d, 3), -1);
  d->Close();
  Wait(1.5f);
  EXPECT_FALSE(Dialog<DialogGetPlayer>());
}

}  // namespace
}  // namespace baseball::testing

/*
 * Fills the two roster menus and carries out the actions of their rows. A derived menu's Refresh
 * passes its sections to Fill, which rebuilds the table from the current career: titled roster
 * slots first, inactive players last. Row buttons call back into Info and Swap, which open dialogs
 * through ShellManager. A finished swap does not go through Fill; SwapPlayers changes the two rows
 * in place and keeps the table's keys in step with the players shown.
 */
#include "baseball/shell/TeamMenu.h"

#include <vector>

#include "baseball/foundation/career/Career.h"
#include "baseball/foundation/career/StorageManager.h"
#include "baseball/foundation/common/GlobeData.h"
#include "baseball/foundation/tables/DataTables.h"
#include "baseball/shell/ShellListRows.h"
#include "baseball/shell/ShellManager.h"
#include "baseball/shell/TeamRosterItem.h"
#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"

namespace baseball {
namespace {

using Slot = ERosterPositionType;

struct Section {
  const char* title;
  std::vector<Slot> slots;
};

// The list of a menu: its sections of roster slots, then the inactive players of its kind
// that the kind's table holds.
void Fill(TeamMenu& menu, const std::vector<Section>& sections, bool batters) {
  if (!menu.table) return;
  menu.table->Clear();
  menu.table->SetScrollY(0);
  const Career career = Career::Current();
  // With no career the roster stays null, and the list then consists of its titles alone.
  const RosterData* roster = career ? career.team->rosterData.get() : nullptr;
  for (const Section& section : sections) {
    menu.AddRosterTitle(section.title);
    for (Slot slot : section.slots) {
      if (roster) menu.AddNewRosterItem(roster->GetRosterPositionType(slot));
    }
  }
  menu.AddRosterTitle("INACTIVE");
  if (!career) return;
  const DataTables* tables = DataTables::Current();
  for (int id : batters ? career.team->inactiveBatter : career.team->inactivePitcher) {
    const PlayerData* player = tables ? tables->GetPlayerByID(id) : nullptr;
    // The player's own kind is checked as well as the list he comes from, so a batter's id found
    // among the inactive pitchers gets no row.
    if (player && player->IsBatter() == batters) menu.AddNewRosterItem(id);
  }
}

}  // namespace

// The table is set up before it is filled. Refresh is virtual, so it is the derived menu's
// sections that are added here.
void TeamMenu::Init() {
  if (table) table->Init();
  Refresh();
}

void TeamMenu::EnterList() {
  const Career career = Career::Current();
  if (career && !career.team->showTrade &&
      career.team->GetInactivePlayerStar() >= GlobeData::InactivePlayerStarNum[3] &&
      ShellManager::instance) {
    // The mark is kept on the team, not on the menu, so an offer made by one roster menu keeps the
    // other from repeating it. It is set as the dialog is opened, so declining the trade does not
    // bring the offer back.
    career.team->showTrade = true;
    ShellManager::instance->ShowDialogRequest(
        RequestType::Inactive,
        [] {
          if (const StorageManager* storage = StorageManager::Current()) storage->TradePlayer();
        },
        {});
  }
  if (table) table->SetScrollY(0);
}

void TeamMenu::AddRosterTitle(const std::string& title) {
  ShellListRows::AddTitle(table.get(), rosterTitlePrefab, title);
}

void TeamMenu::AddNewRosterItem(int playerId) {
  const DataTables* tables = DataTables::Current();
  if (!tables || !tables->GetPlayerByID(playerId)) return;
  sv::GameObject* row = ShellListRows::Add(table.get(), rosterItemPrefab, TableItemId(playerId));
  auto* item = row ? row->GetComponent<TeamRosterItem>() : nullptr;
  if (item) ShowPlayer(*item, playerId);
}

void TeamMenu::ShowPlayer(TeamRosterItem& item, int playerId) {
  // The row's callbacks may outlive the menu, so they hold a Ref and test it instead of using a
  // bare pointer.
  sv::Ref<TeamMenu> self(this);
  item.Set(
      playerId, [self](int id) { if (self) self->Info(id); },
      [self](int id) { if (self) self->Swap(id); });
}

void TeamMenu::Info(int playerID) {
  sv::Debug::Log("Info pressed: " + std::to_string(playerID));
  if (ShellManager::instance) ShellManager::instance->ShowPlayerInfo(playerID);
}

void TeamMenu::Swap(int playerID) {
  if (!ShellManager::instance) return;
  sv::Ref<TeamMenu> self(this);
  // The dialog answers later with two ids: the player to replace and the one chosen for his place.
  // Nothing changes in this list before that.
  ShellManager::instance->ShowDialogSwapPlayer(playerID, [self](int replaced, int chosen) {
    if (self) self->SwapPlayers(replaced, chosen);
  });
}

void TeamMenu::SwapPlayers(int replacedId, int chosenId) {
  if (!table) return;
  // The replaced player's row is scrolled into view first, so the change can be seen even when the
  // same player was chosen and the method ends here.
  table->EnsureItemInBounds(TableItemId(replacedId));
  if (replacedId == chosenId) return;
  // Finds a row by its present key and shows another player in it; a row with no instance is
  // passed over.
  const auto refill = [&](int rowId, int shownId, bool swapIn) {
    sv::GameObject* row = table->GetItemInstance(TableItemId(rowId));
    auto* item = row ? row->GetComponent<TeamRosterItem>() : nullptr;
    if (!item) return;
    ShowPlayer(*item, shownId);
    ReplayHighlight(swapIn ? item->SwapInAnimationController : item->SwapOutAnimationController);
  };
  refill(replacedId, chosenId, true);
  refill(chosenId, replacedId, false);
  // The keys change last because refill looks rows up by the old ones. For a swap of 7 and 12, row
  // 7 is made to show 12 and row 12 to show 7; exchanging the keys then makes each key name the
  // player shown. With the keys exchanged first, both rows would be refilled with the players they
  // already had.
  table->SwapItemId(TableItemId(replacedId), TableItemId(chosenId));
}

void TeamBattersMenu::Init() {
  TeamMenu::Init();
  Refresh();
}

// Nine lineup slots and three substitutes make at most twelve rows before the inactive batters;
// the final true selects the batters' inactive list.
void TeamBattersMenu::Refresh() {
  Fill(*this,
       {{"LINEUP",
         {Slot::Catcher, Slot::FirstBase, Slot::SecondBase, Slot::ThirdBase, Slot::Shortstop,
          Slot::LeftField, Slot::CenterField, Slot::RightField, Slot::DesignatedHitter}},
        {"SUBSTITUTES", {Slot::Sub1, Slot::Sub2, Slot::Sub3}}},
       true);
}

void TeamPitchersMenu::Init() {
  TeamMenu::Init();
  Refresh();
}

// Five starters and five relievers, then the inactive pitchers, selected by the final false.
void TeamPitchersMenu::Refresh() {
  Fill(*this,
       {{"STARTERS", {Slot::SP1, Slot::SP2, Slot::SP3, Slot::SP4, Slot::SP5}},
        {"RELIEVERS", {Slot::LongRelief, Slot::RP1, Slot::RP2, Slot::SetupMan, Slot::Closer}}},
       false);
}

const sv::MethodTable& TeamBattersMenu::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<TeamBattersMenu>().Add("Cancel", &TeamBattersMenu::Cancel);
  return table;
}

// Cancel is inherited from TeamMenu and calls the virtual Refresh, so pressing it rebuilds this
// menu's own list.
const sv::MethodTable& TeamPitchersMenu::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<TeamPitchersMenu>().Add("Cancel", &TeamPitchersMenu::Cancel);
  return table;
}

}  // namespace baseball

/*
 * Sells the players of the current free-agent offer, one table row each. The menu's Refresh
 * empties the table and adds a row per id, and each row looks its player up and fills in the two
 * prices. A buy button leads through BuyAction to StorageManager, whose callback brings the result
 * back to the row. On success the row adds the player to the career, has the shell update its
 * menus, saves, and then asks for the new-player card.
 */
#include "baseball/shell/StoreFreeAgentsMenu.h"

#include "baseball/foundation/career/StorageManager.h"
#include "baseball/foundation/common/Utils.h"
#include "baseball/foundation/save/MyTeamData.h"
#include "baseball/shell/ShellManager.h"
#include "baseball/shell/ShellServices.h"
#include "baseball/shell/ShopRows.h"
#include "platform/core/GameObject.h"

namespace baseball {

using S = ShellServices;

void FreePlayerItem::Set(int playerID) {
  id = playerID;
  const StorageManager* tables = StorageManager::Current();
  const PlayerData* player = tables ? tables->GetPlayerByID(id) : nullptr;
  if (!player) return;
  block.Show(*player);
  ShopRows::SetText(price1, Utils::GetFreePlayerGem(player->OverallRating));
  ShopRows::SetText(price2, Utils::GetFreePlayerMoney(player->OverallRating));
}

void FreePlayerItem::BuyAction(ECurrencyType currency) {
  const StorageManager* tables = StorageManager::Current();
  if (!tables) return;
  // The callback holds a Ref and tests it before use, because the row may be gone by the time the
  // purchase is answered.
  sv::Ref<FreePlayerItem> self(this);
  tables->PurchaseFreePlayer(id, static_cast<int>(currency), [self](bool success) {
    if (self) self->OnPurchaseFinished(success);
  });
}

void FreePlayerItem::OnPurchaseFinished(bool success) {
  if (!success) return;
  S::PlaySound(SoundIds::PurchaseSuccess);
  // Adding the player rebuilds the shop, which destroys this row at the end of the frame;
  // the card takes the id and the slot from it before that.
  AddPlayerToRoster();
  S::RefreshTopBar();
  const StorageManager* tables = StorageManager::Current();
  const PlayerData* player = tables ? tables->GetPlayerByID(id) : nullptr;
  if (ShellManager::instance && player) ShellManager::instance->ShowDialogGetPlayer(*player, swapPosition);
}

void FreePlayerItem::AddPlayerToRoster() {
  MyTeamData* career = S::Career();
  if (!career) return;
  career->AddInactivePlayer(id);
  career->AddNewlyAcquiredPlayerToTeam(id, swapPosition);
  if (ShellManager::instance) ShellManager::instance->UpdateMenusAfterPlayerBought();
  S::Save();
}

const sv::MethodTable& FreePlayerItem::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<FreePlayerItem>()
          .Add("BuyWithHardCurrency", &FreePlayerItem::BuyWithHardCurrency)
          .Add("BuyWithSoftCurrency", &FreePlayerItem::BuyWithSoftCurrency);
  return table;
}

void StoreFreeAgentsMenu::Init() {
  ShellMenu::Init();
  if (table) table->Init();
  Refresh();
}

void StoreFreeAgentsMenu::OnEnter() {
  ShellMenu::OnEnter();
  if (table) table->ScrollToTop();
  S::Show(buttonDraft, true);
  S::Show(buttonFree, true);
}

// Hides the two buttons that the draft shop also holds. When the player moves on to that shop,
// this has to run before its OnEnter, or the buttons would end up hidden.
void StoreFreeAgentsMenu::OnExit() {
  ShellMenu::OnExit();
  S::Show(buttonDraft, false);
  S::Show(buttonFree, false);
}

// Without a table, the storage tables or a career the old rows stay as they are, since the checks
// come before Clear.
void StoreFreeAgentsMenu::Refresh() {
  ShellMenu::Refresh();
  const StorageManager* tables = StorageManager::Current();
  if (!table || !tables || !S::Career()) return;
  table->Clear();
  table->ScrollToTop();
  for (int playerId : tables->GetFreeAgentIds()) AddNewPlayerItem(playerId);
}

void StoreFreeAgentsMenu::AddRosterTitle(const std::string& title) {
  ShopRows::AddTitle(*table, titilePrefab, title);
}

void StoreFreeAgentsMenu::AddNewPlayerItem(int playerId) {
  sv::GameObject* row = ShopRows::Add(*table, playerPrefab, playerId);
  if (auto* item = row ? row->GetComponent<FreePlayerItem>() : nullptr) item->Set(playerId);
}

}  // namespace baseball

/*
 * Lists the team upgrades in two titled groups and lets each row buy its next level. Refresh
 * builds the rows, and each UpgradeItem then fills itself in UpdateItem from the upgrade tables,
 * the roster's upgrade level and the coach level. A successful purchase updates its row and the
 * top bar, while OnEnter updates all rows without rebuilding the list.
 */
#include "baseball/shell/TeamUpgradesMenu.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "baseball/foundation/career/StorageManager.h"
#include "baseball/foundation/common/GlobeData.h"
#include "baseball/foundation/save/MyTeamData.h"
#include "baseball/shell/ShellServices.h"
#include "baseball/shell/ShopRows.h"
#include "platform/core/GameObject.h"

namespace baseball {
namespace {

using S = ShellServices;

// Ids count from 1, so id 1 is the first row; an id outside the list gives null. The pointer
// refers to the table's own row, not a copy.
const UpgradeData* RowOf(const StorageManager& tables, int upgradeId) {
  const auto& rows = tables.UpgradeDataList.Upgrade;
  return upgradeId >= 1 && upgradeId <= static_cast<int>(rows.size())
             ? &rows[static_cast<size_t>(upgradeId - 1)]
             : nullptr;
}

}  // namespace

std::string UpgradeItem::Bonus(float perLevel, int levelNum) {
  // The general format of a float: at most seven significant digits, no trailing zeros.
  char text[32];
  // A share per level becomes a percentage: 0.125 at level 3 gives 37.5 and the text "+37.5%".
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(perLevel * static_cast<float>(levelNum) * 100.0f));
  return "+" + std::string(text) + "%";
}

void UpgradeItem::Set(int upgradeId) {
  id = upgradeId;
  UpdateItem();
}

void UpgradeItem::UpdateItem() {
  const StorageManager* tables = StorageManager::Current();
  const MyTeamData* career = S::Career();
  const UpgradeData* row = tables ? RowOf(*tables, id) : nullptr;
  if (!row || !career || !career->rosterData) return;
  // Upgrade categories count from 0 and row ids from 1.
  const int L = career->rosterData->GetUpgradeLevel(static_cast<EUpgradeCategory>(row->id - 1));
  const auto& logos = GlobeData::spriteNameUpgradeLogo;
  if (logo && id >= 1 && id <= static_cast<int>(logos.size())) logo->SetSpriteName(std::string(logos[static_cast<size_t>(id - 1)]));
  ShopRows::SetText(name, row->name);
  ShopRows::SetText(level, std::to_string(L) + "/" + std::to_string(GlobeData::UpgradeLevel));
  ShopRows::SetText(nowNum, Bonus(row->addNum, L));
  const sv::Ref<sv::GameObject> next(addNum ? addNum->gameObject() : nullptr);
  const bool top = L >= GlobeData::UpgradeLevel;
  // A row is in one of three states: at the top, open or locked. With a coach level of 3, level 2
  // can still be raised, while level 3 is locked until the coach rises, unless it is already the
  // top.
  const bool open = !top && L < career->coachLevel;
  S::Show(lockObj, !top && !open);
  // The row can stay on screen while the coach level rises, so the buttons come back too.
  S::Show(money1, open);
  S::Show(money2, open);
  S::Show(next, open);
  if (open) {
    // The bonus and both prices are those of the level being bought, L + 1, not of the present
    // one.
    ShopRows::SetText(addNum, Bonus(row->addNum, L + 1));
    ShopRows::SetText(money, std::to_string(tables->UpgradeCostDataList.GetMoney(L + 1)));
    ShopRows::SetText(gem, std::to_string(tables->UpgradeCostDataList.GetGem(L + 1)));
  } else if (!top) {
    const auto& unlock = GlobeData::UnlockUpgradeLevel;
    // The array is indexed by the next level, so a row at level 4 reads entry 5; the clamp keeps
    // the index from running past the last entry.
    const auto next = static_cast<size_t>(std::clamp(L + 1, 0, static_cast<int>(unlock.size()) - 1));
    ShopRows::SetText(labelLock, "LV." + std::to_string(unlock[next]) + "\nto unlock");
  }
  ShopRows::SetText(shortInfo, row->shortInfo);
  // Both sides are cast because an integer division would give 0 for every level below the top.
  if (scroll) scroll->SetFillAmount(static_cast<float>(L) / static_cast<float>(GlobeData::UpgradeLevel));
}

void UpgradeItem::BuyAction(ECurrencyType currency) {
  const StorageManager* tables = StorageManager::Current();
  if (!tables) return;
  sv::Ref<UpgradeItem> self(this);
  tables->PurchaseUpgrade(id, currency, [self](bool success) {
    if (self) self->OnPurchaseFinished(success);
  });
}

void UpgradeItem::OnPurchaseFinished(bool success) {
  // A failed purchase leaves the row and the top bar untouched.
  if (!success) return;
  S::PlaySound(SoundIds::TeamUpgrade);
  UpdateItem();
  S::RefreshTopBar();
}

const sv::MethodTable& UpgradeItem::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<UpgradeItem>()
          .Add("BuyWithHardCurrency", &UpgradeItem::BuyWithHardCurrency)
          .Add("BuyWithSoftCurrency", &UpgradeItem::BuyWithSoftCurrency);
  return table;
}

void TeamUpgradesMenu::Init() {
  ShellMenu::Init();
  // The table is set up before Refresh clears and fills it.
  if (table) table->Init();
  Refresh();
}

void TeamUpgradesMenu::OnEnter() {
  ShellMenu::OnEnter();
  if (!table) return;
  table->ScrollToTop();
  for (int i = 0; i < table->GetItemsCount(); ++i) {
    sv::GameObject* row = table->GetItemInstance(i);
    // Title rows are items of the table too; those without an UpgradeItem are passed over.
    if (auto* item = row ? row->GetComponent<UpgradeItem>() : nullptr) item->UpdateItem();
  }
}

void TeamUpgradesMenu::Refresh() {
  const StorageManager* tables = StorageManager::Current();
  if (!table || !tables) return;
  table->Clear();
  table->ScrollToTop();
  // The list is walked once per type, so rows keep their table order under each title. A row of
  // any other type is not shown.
  for (const auto& [type, title] : {std::pair{0, "ATTACK"}, std::pair{1, "DEFENSE"}}) {
    AddTitle(title);
    for (const UpgradeData& row : tables->UpgradeDataList.Upgrade) {
      if (row.type == type) AddUpgradeItem(row.id);
    }
  }
}

void TeamUpgradesMenu::AddTitle(const std::string& title) {
  ShopRows::AddTitle(*table, TitleItemPrefab, title);
}

void TeamUpgradesMenu::AddUpgradeItem(int upgradeId) {
  sv::GameObject* row = ShopRows::Add(*table, UpgradeItemPrefab, upgradeId);
  // The upgrade id serves as both the table's item id and the id the row buys with.
  if (auto* item = row ? row->GetComponent<UpgradeItem>() : nullptr) item->Set(upgradeId);
}

}  // namespace baseball

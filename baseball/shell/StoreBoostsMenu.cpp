/*
 * Shows the boosts for sale and carries out their purchase. Refresh rebuilds the list and keeps a
 * reference to each row in boost, so that OnEnter can update the owned counts without rebuilding.
 * A buy method passes its lot number through BuyAction to the storage tables, and a successful
 * result comes back to OnPurchaseFinished, which updates the top bar and the row's count.
 */
#include "baseball/shell/StoreBoostsMenu.h"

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

// Ids other than 1 and 2 fall through to the energy count, so a new boost needs its own case here.
int Owned(const MyTeamData& career, int boostId) {
  switch (boostId) {
    case 1: return career.autoPlayNum;
    case 2: return career.iceWrapNum;
    default: return career.energyNum;
  }
}

}  // namespace

// The id is stored first because UpdateNum and BuyAction read it later. Without the tables the row
// keeps its previous texts.
void StoreBoostsItem::Set(int boostId) {
  id = boostId;
  const StorageManager* tables = StorageManager::Current();
  if (!tables) return;
  const SuppliesDataList& supplies = tables->SuppliesDataList;
  ShopRows::SetText(labelName, supplies.GetName(id));
  ShopRows::SetText(info, supplies.GetInfo(id));
  ShopRows::SetText(price1, std::to_string(supplies.GetPrice1(id)));
  ShopRows::SetText(price2, std::to_string(supplies.GetPrice2(id)));
  ShopRows::SetText(price3, std::to_string(supplies.GetPrice3(id)));
  const auto& sprites = GlobeData::spriteNameBoosts;
  // Ids start at 1 and the sprite names at 0: boost 3 takes sprite 2, and an id outside the list
  // leaves the logo unchanged.
  if (logo && id >= 1 && id <= static_cast<int>(sprites.size())) {
    logo->SetSpriteName(std::string(sprites[static_cast<size_t>(id - 1)]));
    logo->MakePixelPerfect();
  }
  UpdateNum();
}

void StoreBoostsItem::UpdateNum() {
  if (const MyTeamData* career = S::Career()) {
    ShopRows::SetText(ownNum, "YOU OWN:" + std::to_string(Owned(*career, id)));
  }
}

void StoreBoostsItem::BuyAction(int type) {
  const StorageManager* tables = StorageManager::Current();
  if (!tables) return;
  // The callback holds a Ref and tests it before use, in case the row is gone when the purchase
  // reports back.
  sv::Ref<StoreBoostsItem> self(this);
  tables->PurchaseBoosts(id, type, [self](bool success) {
    if (self) self->OnPurchaseFinished(success);
  });
}

void StoreBoostsItem::OnPurchaseFinished(bool success) {
  // A failed purchase changes nothing in the row and plays no sound here.
  if (!success) return;
  S::PlaySound(SoundIds::PurchaseSuccess);
  S::RefreshTopBar();
  UpdateNum();
}

// The buy methods are registered by name, so these strings must match the names that callers look
// up.
const sv::MethodTable& StoreBoostsItem::Methods() const {
  static const sv::MethodTable table = sv::MethodTable::Of<StoreBoostsItem>()
                                           .Add("BuySingle", &StoreBoostsItem::BuySingle)
                                           .Add("BuyTriple", &StoreBoostsItem::BuyTriple)
                                           .Add("BuyTen", &StoreBoostsItem::BuyTen);
  return table;
}

void StoreBoostsMenu::Init() {
  ShellMenu::Init();
  if (table) table->Init();
  Refresh();
}

void StoreBoostsMenu::OnEnter() {
  ShellMenu::OnEnter();
  if (table) table->ScrollToTop();
  for (const sv::Ref<StoreBoostsItem>& item : boost) {
    if (item) item->UpdateNum();
  }
}

void StoreBoostsMenu::Refresh() {
  ShellMenu::Refresh();
  if (!table) return;
  table->Clear();
  table->ScrollToTop();
  AddRosterTitle("BOOSTS");
  for (int boostId = 1; boostId <= static_cast<int>(boost.size()); ++boostId) AddNewBoostsItem(boostId);
}

void StoreBoostsMenu::AddRosterTitle(const std::string& title) {
  ShopRows::AddTitle(*table, titlePrefab, title);
}

void StoreBoostsMenu::AddNewBoostsItem(int boostId) {
  sv::GameObject* row = ShopRows::Add(*table, boostsPrefab, boostId);
  auto* item = row ? row->GetComponent<StoreBoostsItem>() : nullptr;
  if (!item) return;
  // The slot is one below the id: boost 1 is kept in boost[0].
  boost[static_cast<size_t>(boostId - 1)] = item;
  item->Set(boostId);
}

}  // namespace baseball

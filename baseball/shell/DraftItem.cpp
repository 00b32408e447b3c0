#include "baseball/shell/DraftItem.h"

#include <string>

#include "baseball/foundation/career/StorageManager.h"
#include "baseball/foundation/common/Flurry.h"
#include "baseball/foundation/save/MyTeamData.h"
#include "baseball/shell/ShellManager.h"
#include "baseball/shell/ShellServices.h"
#include "baseball/shell/ShopRows.h"
#include "platform/core/GameObject.h"

namespace baseball {
namespace {

using S = ShellServices;

constexpr std::array<const char*, 4> kGuarantees = {
    "GUARANTEED 3 - 5 STARS PLAYER", "GUARANTEED 2 - 5 STARS PLAYER",
    "GUARANTEED 1 - 4 STARS PLAYER", "GUARANTEED 1 - 3 STARS PLAYER"};

bool IsPack(int index) { return index >= 0 && index < static_cast<int>(kGuarantees.size()); }

}  // namespace

void DraftItem::Set(int index) {
  id = index;
  const StorageManager* tables = StorageManager::Current();
  const MyTeamData* career = S::Career();
  if (!IsPack(id) || !tables || !career) return;
  for (size_t k = 0; k < logo.size(); ++k) S::Show(logo[k], static_cast<int>(k) == id);
  const auto pack = static_cast<size_t>(id);
  if (pack < tables->DraftDataList.Drafts.size()) {
    const DraftData& data = tables->DraftDataList.Drafts[pack];
    ShopRows::SetText(labelName, data.name);
    ShopRows::SetText(labelInfo, data.description);
  }
  ShopRows::SetText(labelYellow, kGuarantees[pack]);
  const int owned = pack < career->draftNum.size() ? career->draftNum[pack] : 0;
  const sv::Ref<sv::GameObject> price(spriteMoney ? spriteMoney->gameObject() : nullptr);
  const sv::Ref<sv::GameObject> picks(labelButton ? labelButton->gameObject() : nullptr);
  S::Show(price, owned == 0);
  S::Show(picks, owned != 0);
  if (owned != 0) {
    ShopRows::SetText(labelButton, "OWN:" + std::to_string(owned));
    return;
  }
  ShopRows::SetText(labelNum, std::to_string(tables->DraftDataList.GetPrice(id + 1)));
  if (spriteMoney) {
    spriteMoney->SetSpriteName(tables->DraftDataList.GetType(id + 1) != 0 ? "chouma" : "jinbi");
  }
}

void DraftItem::BuyAction() {
  const StorageManager* tables = StorageManager::Current();
  if (!tables || !IsPack(id)) return;
  sv::Ref<DraftItem> self(this);
  tables->PurchaseDraft(id + 1, [self](bool success) {
    if (self) self->OnPurchaseFinished(success);
  });
}

void DraftItem::OnPurchaseFinished(bool success) {
  MyTeamData* career = S::Career();
  if (!success || !career) return;
  S::PlaySound(SoundIds::PurchaseSuccess);
  career->levelDataAndDailyTask.UpdateLevelUpAndDailyTask(ETask::Draft, 1, 0, -1);
  career->levelDataAndDailyTask.UpdateLevelUpAndDailyTask(ETask::Draft, 1, id + 1, -1);
  LogFlurryEvent(Flurry::Draft, FlurryType::DraftOpen, id);
  S::RefreshTopBar();
  // The shop's refresh replaces this row; nothing of it is used after this point.
  if (ShellManager::instance && ShellManager::instance->storeDraftMenu) {
    ShellManager::instance->storeDraftMenu->Refresh();
  }
  S::Save();
}

const sv::MethodTable& DraftItem::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<DraftItem>().Add("BuyAction", &DraftItem::BuyAction);
  return table;
}

void TradeItem::Set() {
  const MyTeamData* career = S::Career();
  if (!career) return;
  const size_t count = career->inactiveBatter.size() + career->inactivePitcher.size();
  ShopRows::SetText(labelInfo, "TRADE ALL " + std::to_string(count) + " OF YOUR INACTIVES FOR PICK");
}

void TradeItem::TradeAction() {
  if (const StorageManager* tables = StorageManager::Current()) tables->TradePlayer();
}

const sv::MethodTable& TradeItem::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<TradeItem>().Add("TradeAction", &TradeItem::TradeAction);
  return table;
}

}  // namespace baseball

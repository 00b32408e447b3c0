/*
 * Lets the user browse, buy and wear uniforms and bats. headNum picks the list and id the entry;
 * Refresh rebuilds the pictures for the mode, and OnSelectionChanged then works out id and sets
 * the bonuses, arrows and buttons from it. On the lowest quality tier there is no grid selection:
 * id itself is the state, and MoveSingle steps it. Buying and wearing end in OnSelectionChanged
 * again, so the buttons follow the career data.
 */
#include "baseball/shell/TeamUniformMenu.h"

#include <algorithm>
#include <string>

#include "baseball/foundation/career/StorageManager.h"
#include "baseball/foundation/common/Flurry.h"
#include "baseball/foundation/common/GlobeData.h"
#include "baseball/foundation/root/QualityManager.h"
#include "baseball/foundation/save/MyTeamData.h"
#include "baseball/shell/ShellManager.h"
#include "baseball/shell/ShellServices.h"
#include "baseball/shell/ShopRows.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "baseball/shell/TeamPictures.h"

namespace baseball {
namespace {

using S = ShellServices;


void ShowTexture(const sv::Ref<sv::UITexture>& texture, bool shown) {
  if (texture) texture->gameObject()->SetActive(shown);
}

// Indexed by the id itself, unlike the table rows, which start at id 1. An id beyond the saved
// list counts as not owned.
bool Owns(const std::vector<bool>& owned, int id) {
  return id >= 0 && id < static_cast<int>(owned.size()) && owned[static_cast<size_t>(id)];
}

// Bats 2 and 4 are earned by user level rather than bought; 0 for every other bat.
int LevelToEarn(int batId) { return batId == 2 ? 7 : batId == 4 ? 49 : 0; }

// Ids count from 1 and rows from 0, so id 3 reads rows[2]. An id outside the list gives art 0.
template <class Row>
int ArtOf(const std::vector<Row>& rows, int id) {
  return id >= 1 && id <= static_cast<int>(rows.size()) ? rows[static_cast<size_t>(id - 1)].artID : 0;
}

}  // namespace

void UniformItem::SetUp(int num) { Show(texture.get(), num); }

void UniformItem::Show(sv::UITexture* texture, int num) { TeamPictures::Uniform(texture, num); }

void BatItem::SetUp(int num) {
  transform()->SetLocalEulerAngles({0, 0, 25});
  Show(texture.get(), num);
}

void BatItem::Show(sv::UITexture* texture, int num) {
  if (texture) texture->SetTexturePath("Bat/bat" + std::to_string(num));
}

void TeamUniformMenu::Init() {
  ShellMenu::Init();
  // Must be set before Refresh, which chooses between the grid and the single picture by it.
  single_ = QualityManager::CurrentQuality() == Quality::Worst;
  clothNum_ = single_ ? 5 : GlobeData::ClothNum;
  batNum_ = single_ ? 5 : GlobeData::BatNum;
  Refresh();
}

int TeamUniformMenu::LastId() const { return headNum == 1 ? batNum_ : clothNum_; }

void TeamUniformMenu::OnEnter() {
  ShellMenu::OnEnter();
  ShellManager* shell = ShellManager::instance.get();
  // A one-time request to open on the bats: it is cleared here, so a later entry keeps whatever
  // mode the menu is in.
  if (shell && shell->isBat) {
    headNum = 1;
    Refresh();
    OnSelectionChanged();
    shell->isBat = false;
  }
  // Selected before subscribing, so the selection shows once.
  if (table && !single_) table->SetSelection(0, 0, false);
  OnSelectionChanged();
  if (table) {
    sv::Ref<TeamUniformMenu> self(this);
    // Subscribed under `this`, the same key OnExit uses to unsubscribe, so the two calls have to
    // stay paired.
    table->SelectionChangeEvent.Subscribe(this, [self] {
      if (self) self->OnSelectionChanged();
    });
  }
  ShowModeMarks();
}

void TeamUniformMenu::OnExit() {
  ShellMenu::OnExit();
  ShowTexture(textureBat, false);
  ShowTexture(textureUniform, false);
  if (table) table->SelectionChangeEvent.Unsubscribe(this);
}

void TeamUniformMenu::Refresh() {
  ShellMenu::Refresh();
  const StorageManager* tables = StorageManager::Current();
  if (!tables) return;
  if (table) table->Clear();
  ShowModeMarks();
  if (headNum == 0) {
    // Copied into the menu because ShowPicture looks up art ids in it later, when the arrows move.
    uniformArry = tables->UniformDataList.uniform;
    for (size_t k = 0; k < uniformArry.size(); ++k) AddUniformItem(static_cast<int>(k) + 1, uniformArry[k].artID);
  } else {
    batArry = tables->BatDataList.bat;
    for (size_t k = 0; k < batArry.size(); ++k) AddBatItem(static_cast<int>(k) + 1, batArry[k].artID);
  }
  if (table && !single_) table->SetSelection(0, 0, false);
}

void TeamUniformMenu::AddUniformItem(int itemId, int num) {
  AddPicture<UniformItem>(uniformPrefab, textureUniform, itemId, num);
}

void TeamUniformMenu::AddBatItem(int itemId, int num) {
  AddPicture<BatItem>(batPrefab, textureBat, itemId, num);
}

template <class Item>
void TeamUniformMenu::AddPicture(const sv::Template& prefab, const sv::Ref<sv::UITexture>& single,
                                 int itemId, int num) {
  // The lowest tier loads the first item into its single picture; the arrows load the others.
  if (single_) {
    // Refresh still walks the whole list here, but only item 1 has an effect. It also puts id back
    // to 1, so a change of mode starts at the first entry.
    if (itemId != 1) return;
    id = 1;
    Item::Show(single.get(), num);
    return;
  }
  sv::GameObject* obj = table ? sv::Templates::Instantiate(prefab.name) : nullptr;
  if (!obj) return;
  // One column per item, added in list order, so the item in column 0 has id 1. The arrows of the
  // grid count on this when they step by column.
  table->AddItem(obj, table->AddColumn(), itemId);
  if (auto* item = obj->GetComponent<Item>()) item->SetUp(num);
}

void TeamUniformMenu::OnSelectionChanged() {
  const StorageManager* tables = StorageManager::Current();
  const MyTeamData* career = S::Career();
  if (!tables || !career) return;
  if (single_) {
    ShowTexture(textureUniform, headNum == 0);
    ShowTexture(textureBat, headNum == 1);
  } else {
    const TableItemId selected = table ? table->GetSelectedItemId() : TableItemId();
    const int count = table ? table->GetColumnsCount() : 0;
    int found = 0;
    // The selection is known only as a TableItemId, so each id from 1 to the column count is
    // compared until one matches. With no match the method returns and id and the buttons stay as
    // they were.
    for (int k = 1; k <= count && !found; ++k) found = selected == TableItemId(k) ? k : 0;
    if (!found) return;
    id = found;
  }
  const bool bats = headNum == 1;
  S::Show(batArm, bats);
  S::Show(batHit, bats);
  // Hidden for every selection first; ShowLevelLock turns it on again for a bat still out of
  // reach.
  S::Show(LockButton, false);
  if (bats) {
    const int power = tables->BatDataList.GetPower(id);
    const int hit = tables->BatDataList.GetHit(id);
    ShopRows::SetText(labelArm, "+" + std::to_string(power));
    ShopRows::SetText(labelHit, "+" + std::to_string(hit));
    // A bonus of 10 fills the bar, so a power of 3 fills 0.3 of it.
    if (spriteArm) spriteArm->SetFillAmount(static_cast<float>(power) / 10.0f);
    if (spriteHit) spriteHit->SetFillAmount(static_cast<float>(hit) / 10.0f);
  }
  ShowArrows();
  // Leaves early because ShowLevelLock has just hidden the buy, wear and current buttons, and
  // ShowBuyOrWear would bring one back.
  if (bats && !ShowLevelLock(career->levelDataAndDailyTask.levelNum)) return;
  if (bats) {
    // A bat earned by level counts as owned once past the lock, even with no entry in batItem.
    const bool owned = LevelToEarn(id) != 0 || Owns(career->batItem, id);
    ShowBuyOrWear(owned, tables->BatDataList.GetPrice(id), tables->BatDataList.GetType(id), career->bat);
  } else {
    ShowBuyOrWear(Owns(career->uniformItem, id), tables->UniformDataList.GetPrice(id),
                  tables->UniformDataList.GetType(id), career->uniform);
  }
}

void TeamUniformMenu::ShowArrows() {
  S::Show(leftButton, id != 1);
  S::Show(rightButton, id != LastId());
}

bool TeamUniformMenu::ShowLevelLock(int levelNum) {
  const int needed = LevelToEarn(id);
  // The needed level itself is enough: bat 4 is locked at level 48 and open at 49.
  if (needed == 0 || levelNum >= needed) return true;
  S::Show(LockButton, true);
  ShopRows::SetText(labelLock, "LV." + std::to_string(needed) + " TO GET");
  S::Show(BuyButton, false);
  S::Show(CurrentButton, false);
  S::Show(WearButton, false);
  return false;
}

// Exactly one of the three buttons is left on: buy when not owned, the current mark when owned and
// worn, wear otherwise. Price type 1 is shown with the gem, any other with money.
void TeamUniformMenu::ShowBuyOrWear(bool owned, int shopPrice, int priceType, int worn) {
  S::Show(BuyButton, !owned);
  if (!owned) {
    ShopRows::SetText(price, std::to_string(shopPrice));
    S::Show(spriteMoney, priceType != 1);
    S::Show(spriteGem, priceType == 1);
  }
  S::Show(CurrentButton, owned && id == worn);
  S::Show(WearButton, owned && id != worn);
}

void TeamUniformMenu::ShowModeMarks() {
  for (size_t k = 0; k < active.size(); ++k) {
    S::Show(active[k], headNum == 0);
    S::Show(UnActive[k], headNum == 1);
  }
}

void TeamUniformMenu::ShowPicture() {
  if (headNum == 0) UniformItem::Show(textureUniform.get(), ArtOf(uniformArry, id));
  if (headNum == 1) BatItem::Show(textureBat.get(), ArtOf(batArry, id));
}

void TeamUniformMenu::ModeClick(int mode) {
  S::PlaySound(SoundIds::ButtonClick);
  ShellManager* shell = ShellManager::instance.get();
  // ProposeClick comes last in the condition, so clicking the mode already open returns without
  // proposing a click to the shell.
  if (headNum == mode || !shell || !shell->ProposeClick(nullptr)) return;
  headNum = mode;
  Refresh();
  OnSelectionChanged();
}

void TeamUniformMenu::OnLeftClick() {
  if (single_) {
    MoveSingle(-1);
  } else if (table && table->GetSelectedColumn() > 0) {
    // Only the table's selection moves; id follows when the change event reaches
    // OnSelectionChanged.
    table->SetSelection(table->GetSelectedColumn() - 1, 0, true);
  }
}

void TeamUniformMenu::OnRightClick() {
  S::PlaySound(SoundIds::ButtonClick);
  if (single_) {
    MoveSingle(1);
  } else if (table && table->GetSelectedColumn() + 1 < table->GetColumnsCount()) {
    table->SetSelection(table->GetSelectedColumn() + 1, 0, true);
  }
}

void TeamUniformMenu::MoveSingle(int step) {
  ShellManager* shell = ShellManager::instance.get();
  if (!shell || !shell->ProposeClick(nullptr)) return;
  // The arrows hide at the ends; the bounds hold for a call that does not come from them too.
  id = std::clamp(id + step, 1, LastId());
  // No table event fires for the single picture, so the new picture and the buttons are both
  // updated by hand, after id has changed.
  ShowPicture();
  OnSelectionChanged();
}

void TeamUniformMenu::BuyClick() {
  S::PlaySound(SoundIds::ButtonClick);
  const StorageManager* tables = StorageManager::Current();
  if (!tables) return;
  sv::Ref<TeamUniformMenu> self(this);
  // The result may arrive later, so the callback holds a Ref and tests it before using the menu.
  auto done = [self](bool success) {
    if (self) self->OnPurchaseFinished(success);
  };
  if (headNum == 1) tables->PurchaseBat(id, done);
  else tables->PurchaseUniform(id, done);
}

void TeamUniformMenu::OnPurchaseFinished(bool success) {
  if (!success) return;
  OnSelectionChanged();
  S::RefreshTopBar();
}

void TeamUniformMenu::WearClick() {
  S::PlaySound(SoundIds::ButtonClick);
  MyTeamData* career = S::Career();
  if (!career) return;
  const bool bats = headNum == 1;
  // Bats are logged 100 higher, so that bat 3 is reported as 103 and uniform 3 as 3.
  LogFlurryEvent(Flurry::Item, FlurryType::ItemUse, bats ? id + 100 : id);
  (bats ? career->bat : career->uniform) = id;
  // Runs after the assignment, so the wear button gives way to the current mark.
  OnSelectionChanged();
  // Saved at once: a choice kept only until the next save would be lost with the app.
  S::Save();
}

const sv::MethodTable& TeamUniformMenu::Methods() const {
  static const sv::MethodTable methods = sv::MethodTable::Of<TeamUniformMenu>()
                                             .Add("OnLeftClick", &TeamUniformMenu::OnLeftClick)
                                             .Add("OnRightClick", &TeamUniformMenu::OnRightClick)
                                             .Add("UniformClick", &TeamUniformMenu::UniformClick)
                                             .Add("BatClick", &TeamUniformMenu::BatClick)
                                             .Add("BuyClick", &TeamUniformMenu::BuyClick)
                                             .Add("WearClick", &TeamUniformMenu::WearClick);
  return methods;
}

}  // namespace baseball

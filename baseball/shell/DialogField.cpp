/*
 * Shows the career's field and handles its two gem transactions: paying for the next level and
 * collecting the daily yield. Both actions check their conditions again, change the career in
 * memory, save, then refresh the top bar and this dialog. Field and Level are the common way in,
 * so the code works on an existing field and a level within the tables. The platform's feature
 * view is hidden by Setup and brought back by CloseAction.
 */
#include "baseball/shell/DialogField.h"

#include <algorithm>
#include <memory>
#include <string>

#include "baseball/foundation/common/GlobeData.h"
#include "baseball/foundation/root/Platform.h"
#include "baseball/foundation/save/MyTeamData.h"
#include "baseball/foundation/save/StadiumData.h"
#include "baseball/shell/ShellManager.h"
#include "baseball/shell/ShellServices.h"
#include "baseball/shell/TutorialsManager.h"
#include "platform/core/GameObject.h"

namespace baseball {
namespace {

using S = ShellServices;
constexpr int kTopLevel = 10;

// The career's field; a career saved without one gets a new field at level 1 here.
StadiumData* Field() {
  MyTeamData* career = S::Career();
  if (!career) return nullptr;
  if (!career->stadiumData) {
    career->stadiumData = std::make_shared<StadiumData>();
    career->stadiumData->level = 1;
  }
  // The career keeps ownership through its shared pointer; callers get a plain pointer that is
  // good only while the career holds this field. Creating a field does not save it.
  return career->stadiumData.get();
}

// A saved level outside 1..10 reads as the nearest one, so the price and yield tables are
// never read past their ends.
int Level(const StadiumData& field) { return std::clamp(field.level, 1, kTopLevel); }

}  // namespace

void DialogField::Setup() {
  if (TutorialsManager::instance) TutorialsManager::instance->SetHandFalse();
  UpdateDialog();
  if (TutorialsManager::instance) TutorialsManager::instance->SetFirstFeild();
  Platform::HideFeatureView();
}

void DialogField::UpdateDialog() {
  const StadiumData* field = Field();
  if (!field) return;
  const int level = Level(*field);
  S::Show(collectObj, true);
  if (labelLevel) labelLevel->SetText("LEVEL." + std::to_string(level));
  // fieldGem is indexed by the current level, so fieldGem[3] is the price of going from 3 to 4. At
  // level 10 there is no next level to price, and the whole object is hidden instead.
  if (level == kTopLevel) S::Show(levelUpObj, false);
  else if (labelLevelUp) labelLevelUp->SetText("X" + std::to_string(GlobeData::fieldGem[level]));
  S::Show(level <= 5 ? largeField : smallField, false);
  if (field->IsReady()) {
    if (labelCollectNum) labelCollectNum->SetText(std::to_string(GlobeData::fieldGet[level]));
    S::Show(collectedObj, false);
  } else {
    S::Show(buttonCollectObj, false);
  }
}

void DialogField::LevelUpAction() {
  MyTeamData* career = S::Career();
  StadiumData* field = Field();
  // The level is tested here too, so the limit of 10 does not depend on the button being hidden.
  if (!career || !field || Level(*field) >= kTopLevel) return;
  const int price = GlobeData::fieldGem[Level(*field)];
  // Having exactly the price is enough and leaves 0 gems; the balance cannot go negative here.
  if (career->gem < price) return;
  S::PlaySound(SoundIds::PurchaseSuccess);
  career->gem -= price;
  // Counting from the clamped level also repairs a bad saved one: a stored 0 is priced as level 1
  // and becomes 2.
  field->level = Level(*field) + 1;
  Platform::FlurryLogEvent(Flurry::Field, FlurryType::Level, field->level);
  // Saved after both changes, so the payment and the new level are stored together.
  S::Save();
  S::RefreshTopBar();
  UpdateDialog();
}

void DialogField::GetDailyAction() {
  MyTeamData* career = S::Career();
  StadiumData* field = Field();
  // A claim that is not ready ends here, before any gems are added.
  if (!career || !field || !field->IsReady()) return;
  Platform::FlurryLogEvent(Flurry::Field, FlurryType::ClaimCount, 0);
  S::PlaySound(SoundIds::ButtonClick);
  career->gem += GlobeData::fieldGet[Level(*field)];
  // Has to come before the save, so that the payout is not stored without it.
  field->SetTime();
  S::Save();
  S::RefreshTopBar();
  UpdateDialog();
  if (ShellManager::instance && ShellManager::instance->mainMenu) {
    ShellManager::instance->mainMenu->Refresh();
  }
}

void DialogField::ShowLevel() {
  if (ShellManager::instance) ShellManager::instance->ShowDialogFieldLevel();
}

void DialogField::CloseAction() {
  Close();
  // The feature view stays hidden if the buy menu is showing.
  if (ShellManager::instance && !ShellManager::instance->IsBuyMenu()) Platform::ShowFeatureView();
}

const sv::MethodTable& DialogField::Methods() const {
  static const sv::MethodTable table = sv::MethodTable::Of<DialogField>()
                                           .Add("LevelUpAction", &DialogField::LevelUpAction)
                                           .Add("GetDailyAction", &DialogField::GetDailyAction)
                                           .Add("ShowLevel", &DialogField::ShowLevel)
                                           .Add("CloseAction", &DialogField::CloseAction);
  return table;
}

}  // namespace baseball

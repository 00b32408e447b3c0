/*
 * Runs the pitcher's card shown before a pitch. Setup stores the team, a copy of the pitcher and
 * the callbacks, hides the options not on offer and fills the card; the header's inline actions
 * then answer and close the dialog. The drink works differently: it is paid for on the spot,
 * updates the team's current vitality and redraws the card in place, so the user can still pitch
 * afterwards.
 */
#include "baseball/screen/DialogPitcherInfo.h"

#include "baseball/foundation/common/Flurry.h"
#include "baseball/foundation/common/FlurryType.h"
#include "baseball/foundation/root/AppManager.h"
#include "baseball/foundation/root/AudioManager.h"
#include "baseball/foundation/root/Platform.h"

namespace baseball {
namespace {

// The energy drink's row in the supplies table.
constexpr int kEnergyDrink = 3;
constexpr int kDrinkEvent = 203;

// Null when the app manager, its store manager or the team data is missing; both callers test for
// that.
MyTeamData* Career() {
  AppManager* app = AppManager::instance.get();
  return app && app->StoreManager ? app->StoreManager->myTeamData.get() : nullptr;
}

}  // namespace

void DialogPitcherInfo::Setup(const PlayerData& pitcher, const PlayerData& batter, TeamData& team,
                              bool isPickOff, std::function<void()> pickOff, bool isChange,
                              std::function<void()> change, bool isDrink,
                              std::function<void()> drink, std::function<void()> throwBall) {
  // Kept as a pointer, so the team must outlive the dialog; DrinkAction writes the new vitality
  // through it.
  team_ = &team;
  pitcher_ = pitcher;
  SetShown(ButtonPickOff, isPickOff);
  SetShown(ButtonChange, isChange);
  SetShown(ButtonEnery, isDrink);
  const MyTeamData* career = Career();
  if (isDrink && career && career->energyNum > 0) {
    SetShown(eneryGem, false);
    SetLabel(eneryOwn, "OWN:" + std::to_string(career->energyNum));
  } else if (isDrink && eneryOwn) {
    eneryOwn->gameObject()->SetActive(false);
  }
  Changeaction = std::move(change);
  Throwaction = std::move(throwBall);
  Drinkaction = std::move(drink);
  PickOffaction = std::move(pickOff);
  card.Fill(pitcher, batter, team, sim);
}

void DialogPitcherInfo::DrinkAction() {
  MyTeamData* career = Career();
  if (!career || !team_) return;
  // Owned drinks go first: 2 become 1 and no gems are spent. With none, gems equal to the price
  // are enough; 7 gems at a price of 5 leave 2.
  if (career->energyNum > 0) {
    --career->energyNum;
  } else {
    // Career() found its data through the app manager, so that exists here.
    const AppManager* app = AppManager::instance.get();
    if (!app->StorageManager) return;
    const int price = app->StorageManager->SuppliesDataList.GetPrice1(kEnergyDrink);
    if (career->gem < price) return;
    Platform::FlurryLogEvent(Flurry::Item, FlurryType::ItemPurchase, kDrinkEvent);
    career->gem -= price;
  }
  Platform::FlurryLogEvent(Flurry::Item, FlurryType::ItemUse, kDrinkEvent);
  if (AudioManager::instance) AudioManager::instance->PlaySound(SoundIds::PurchaseSuccess);
  team_->CurrentPitcherVitality = AppManager::instance->GetVitality(pitcher_.ID);
  UpdatePitcher();
}

void DialogPitcherInfo::UpdatePitcher() {
  // Both options go once a drink is taken, so a card restores stamina once.
  SetShown(ButtonChange, false);
  SetShown(ButtonEnery, false);
  card.FillPitcherState(pitcher_, *team_, sim);
}

const sv::MethodTable& DialogPitcherInfo::Methods() const {
  static const sv::MethodTable table = sv::MethodTable::Of<DialogPitcherInfo>()
                                           .Add("ThrowAction", &DialogPitcherInfo::ThrowAction)
                                           .Add("ChangeAction", &DialogPitcherInfo::ChangeAction)
                                           .Add("PickOffAction", &DialogPitcherInfo::PickOffAction)
                                           .Add("DrinkAction", &DialogPitcherInfo::DrinkAction);
  return table;
}

}  // namespace baseball

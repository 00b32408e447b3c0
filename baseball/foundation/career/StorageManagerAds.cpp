/*
 * Pays out a watched video as one gem or 100 money and does nothing without a store; the shell, if
 * there is one, is updated after the credit, and the save comes last.
 */
#include "baseball/foundation/common/ShellBridge.h"
#include "baseball/foundation/career/StorageManager.h"
#include "baseball/foundation/save/StoreManager.h"

// StorageManager's payout of a watched rewarded video.
namespace baseball {

void StorageManager::GetAdsPurchase(bool isChips) const {
  StoreManager* store = StoreManager::Current();
  if (!store) return;
  MyTeamData& career = *store->myTeamData;
  if (isChips) {
    career.gem += 1;
    career.adsData.AddAdsNum();
  } else {
    career.money += 100;
  }
  if (ShellBridge* shell = ShellBridge::Current()) {
    shell->RefreshTopMenu();
    shell->ShowDialogVideoReward(isChips);
  }
  store->Save();
}

}  // namespace baseball

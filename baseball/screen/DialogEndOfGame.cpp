/*
 * Shows the final box score and holds the game's reward until the button is pressed. Setup fetches
 * the reward into data and shows it; MenuAction credits that same data, so the player receives
 * what the dialog displayed.
 */
#include "baseball/screen/DialogEndOfGame.h"

#include "baseball/foundation/root/AppManager.h"
#include "baseball/foundation/root/AudioManager.h"
#include "baseball/foundation/root/Platform.h"

namespace baseball {

// The last digit of the id picks the slot within a type: type 0 with id 2 gives 2 - 1 = 1, type 1
// with id 12 gives 2 + 2 = 4. Types other than 0, 1 and 2 share slot 7.
int DialogEndOfGame::RewardSlot(const RewardData& reward) {
  switch (reward.type) {
    case 0: return reward.id % 10 - 1;
    case 1: return reward.id % 10 + 2;
    case 2: return 8;
    default: return 7;
  }
}

void DialogEndOfGame::Setup(const std::string& ans, const std::string& hName,
                            const std::string& hR, const std::string& hH, const std::string& hE,
                            const std::string& vName, const std::string& vR,
                            const std::string& vH, const std::string& vE,
                            std::function<void()> menuAction) {
  if (inMatch) {
    Platform::ShowFeatureView();
    Platform::ShowFullScreenSmall();
  }
  // Only the exact text of kWin counts as a win; any other text gives the losing look, music and
  // reward.
  const bool isWin = ans == kWin;
  if (AudioManager::instance) {
    AudioManager::instance->PlaySound(isWin ? SoundIds::BgmWin : SoundIds::BgmLose);
  }
  SetShown(loseObj, !isWin);
  if (rewardObj) rewardObj->transform()->SetLocalPosition({0, isWin ? -90.0f : -45.0f, 0});
  SetShown(win, isWin);
  SetShown(lost, !isWin);
  SetLabel(homeR, hR);
  SetLabel(homeH, hH);
  SetLabel(homeE, hE);
  SetLabel(homeName, hName);
  SetLabel(visitR, vR);
  SetLabel(visitH, vH);
  SetLabel(visitE, vE);
  SetLabel(visitName, vName);
  Menuaction = std::move(menuAction);
  const AppManager* app = AppManager::instance.get();
  data = app ? app->GetGameReward(isWin) : RewardData{};
  const int slot = RewardSlot(data);
  // At most one icon stays visible; a slot outside the array would hide them all.
  for (int k = 0; k < static_cast<int>(rewardIcons.size()); ++k) SetShown(rewardIcons[k], k == slot);
  SetLabel(rewardNum, "X" + std::to_string(data.num));
}

void DialogEndOfGame::MenuAction() {
  // Taking the answer first keeps a second press from crediting the reward again.
  if (!TakeAnswer()) return;
  if (Menuaction) Menuaction();
  AppManager* app = AppManager::instance.get();
  if (app && app->StorageManager) {
    // The save follows the credit so that it includes the reward. Menuaction has already run by
    // then, before the reward is added.
    app->StorageManager->GetReward(data);
    if (app->StoreManager) app->StoreManager->Save();
  }
  Close();
  if (inMatch) Platform::HideFeatureView();
}

const sv::MethodTable& DialogEndOfGame::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<DialogEndOfGame>().Add("MenuAction", &DialogEndOfGame::MenuAction);
  return table;
}

}  // namespace baseball

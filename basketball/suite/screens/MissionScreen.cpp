/*
 * Shows the current mission on the briefing, success and failure screens and answers their
 * buttons. The base class's OnEnable fetches the mission from TaskManager and calls the virtual
 * Fill, so each screen refreshes itself whenever it is enabled. The buttons then start the game
 * through the shared GameController or leave through CourtHud::BackToMenu.
 */
#include "basketball/suite/screens/MissionScreen.h"

#include <string>

#include "basketball/suite/data/GlobalData.h"
#include "basketball/suite/missions/TaskManager.h"
#include "basketball/suite/modes/SingleModelController.h"
#include "basketball/suite/screens/CourtHud.h"
#include "platform/core/MethodTable.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace suite {

void MissionScreen::OnEnable() {
  if (const TaskProfile* task = TaskManager::Current()) Fill(*task);
}

void MissionScreen::Fill(const TaskProfile& task) {
  if (_descText) _descText->SetText(task.Describe());
  if (_rewardText) _rewardText->SetText(std::to_string(task.bonusCount));
  ShowIcon(task);
}

void MissionScreen::ShowIcon(const TaskProfile& task) {
  if (_rewardImage) _rewardImage->SetSprite(_rewardSprite[task.bonusType == TaskBonusType::Coin ? 0 : 1]);
}

// PlayImmediate belongs to the single-player controller, so with another kind, or none, the cast
// gives null and the press does nothing.
void MissionDisplay::Play() {
  if (auto* c = dynamic_cast<SingleModelController*>(GameController::share.get())) c->PlayImmediate();
}

const sv::MethodTable& MissionDisplay::Methods() const {
  static const sv::MethodTable table = sv::MethodTable::Of<MissionDisplay>().Add("Play", &MissionDisplay::Play);
  return table;
}

// Replaces the base version without calling it: the description is left alone and the reward gets
// a plus sign, so 100 shows as "+100".
void MissionSucceed::Fill(const TaskProfile& task) {
  if (_rewardText) _rewardText->SetText("+" + std::to_string(task.bonusCount));
  ShowIcon(task);
  // Must follow ShowIcon, since the native size is that of the sprite now set.
  if (_rewardImage) _rewardImage->SetNativeSize();
}

void MissionSucceed::GoTask() { CourtHud::BackToMenu(MenuType::Missions); }

const sv::MethodTable& MissionSucceed::Methods() const {
  static const sv::MethodTable table = sv::MethodTable::Of<MissionSucceed>().Add("GoTask", &MissionSucceed::GoTask);
  return table;
}

// Adds the skip price to what the base version fills in.
void MissionFailed::Fill(const TaskProfile& task) {
  MissionScreen::Fill(task);
  if (_skipCostText) _skipCostText->SetText(std::to_string(task.skipCost));
}

void MissionFailed::Home() { CourtHud::BackToMenu(MenuType::Main); }

void MissionFailed::Retry() {
  if (GameController* c = GameController::share.get()) c->StartGame();
}

// The checks run in order and stop at the first failure, so coins are only taken when there is a
// mission and the balance covers it. With a cost of 50, 49 coins stop at the comparison and 50 go
// through.
void MissionFailed::Skip() {
  const TaskProfile* task = TaskManager::Current();
  GlobalData* data = GlobalData::share.get();
  if (!task || !data || data->GetUserMoney(MoneyType::Coin) < task->skipCost ||
      !data->AddUserMoney(MoneyType::Coin, -task->skipCost)) {
    return;
  }
  // Reached only once the payment has succeeded, so a refused payment gives no reward and stays on
  // this screen.
  task->Collect();
  CourtHud::BackToMenu(MenuType::Missions);
}

const sv::MethodTable& MissionFailed::Methods() const {
  using M = MissionFailed;
  static const sv::MethodTable table =
      sv::MethodTable::Of<M>().Add("Home", &M::Home).Add("Retry", &M::Retry).Add("Skip", &M::Skip);
  return table;
}

}  // namespace suite

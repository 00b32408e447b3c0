/*
 * Shows one daily task of the career and pays out its reward. Set binds the row to a slot, reads
 * the task's texts from the storage tables and its progress and flags from the career, and picks
 * which state objects are visible. CollectAction pays the prize, marks the slot as collected and
 * runs Set again, so the row is redrawn from the changed data.
 */
#include "baseball/shell/TaskItem.h"

#include <string>

#include "baseball/foundation/career/StorageManager.h"
#include "baseball/foundation/save/MyTeamData.h"
#include "baseball/shell/ShellManager.h"
#include "baseball/shell/ShellServices.h"

namespace baseball {

using S = ShellServices;

void TaskItem::Set(int slot) {
  id = slot;
  const MyTeamData* career = S::Career();
  const StorageManager* tables = StorageManager::Current();
  if (!career || !tables || slot < 0 || slot >= MyLevelDataAndDailyTask::TaskCount) return;
  const MyLevelDataAndDailyTask& daily = career->levelDataAndDailyTask;
  // The slot is the position in the career's daily list, while the row found through it is the
  // task's place in the task table. Progress and flags go by slot, texts and totals by row.
  const int row = daily.dailyTaskID[slot];
  if (labelName) labelName->SetText(tables->DailyTaskDataList.GetName(row));
  if (labelInfo) labelInfo->SetText(tables->DailyTaskDataList.GetInfo(row));
  if (labelNum) {
    labelNum->SetText(std::to_string(daily.GetNumDailyTask(slot)) + "/" +
                      std::to_string(tables->DailyTaskDataList.GetTotalNumofTask(row)));
  }
  const bool finished = daily.flagDailyTask[slot];
  const bool taken = daily.flagCollect[slot];
  // An unfinished task shows the progress label and uncollect; a finished one shows completed,
  // with collcet until the reward is taken and collectd afterwards.
  if (labelNum) labelNum->gameObject()->SetActive(!finished);
  S::Show(completed, finished);
  S::Show(collcet, finished && !taken);
  S::Show(collectd, finished && taken);
  S::Show(uncollect, !finished);
  UpdateReward();
}

void TaskItem::UpdateReward() {
  const MyTeamData* career = S::Career();
  if (!career || !reward) return;
  const auto& prize = career->levelDataAndDailyTask.rewardDailyTask[id];
  if (prize) reward->Show(*prize);
  else reward->SetFalse();
}

void TaskItem::CollectAction() {
  MyTeamData* career = S::Career();
  if (!career) return;
  MyLevelDataAndDailyTask& daily = career->levelDataAndDailyTask;
  // The button shows only for a finished task not yet collected; a stray press pays nothing.
  if (!daily.flagDailyTask[id] || daily.flagCollect[id]) return;
  S::PlaySound(SoundIds::ButtonClick);
  const auto& prize = daily.rewardDailyTask[id];
  if (prize && StorageManager::Current()) StorageManager::Current()->GetReward(*prize);
  // The flag has to be set before Set, which reads it to swap the collect button for the collected
  // mark, and before Save, so that the payout is stored as taken.
  daily.flagCollect[id] = true;
  Set(id);
  if (ShellManager::instance && ShellManager::instance->mainMenu) {
    ShellManager::instance->mainMenu->Refresh();
  }
  S::Save();
}

const sv::MethodTable& TaskItem::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<TaskItem>().Add("CollectAction", &TaskItem::CollectAction);
  return table;
}

}  // namespace baseball

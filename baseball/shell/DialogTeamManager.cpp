#include "baseball/shell/DialogTeamManager.h"

#include <algorithm>
#include <string>

#include "baseball/foundation/career/StorageManager.h"
#include "baseball/foundation/common/GlobeData.h"
#include "baseball/foundation/root/AppManager.h"
#include "baseball/foundation/root/Platform.h"
#include "baseball/foundation/save/MyTeamData.h"
#include "baseball/shell/ShellManager.h"
#include "baseball/shell/ShellServices.h"
#include "baseball/shell/TutorialsManager.h"
#include "platform/core/GameObject.h"

namespace baseball {

using S = ShellServices;

void DialogTeamManager::Setup() {
  if (TutorialsManager::instance) TutorialsManager::instance->SetHandFalse();
  const MyTeamData* career = S::Career();
  const StorageManager* tables = StorageManager::Current();
  if (!career || !tables) return;
  const MyLevelDataAndDailyTask& lv = career->levelDataAndDailyTask;
  if (labelName) labelName->SetText(GlobeData::UserName);
  if (labelLevel) labelLevel->SetText("Lv." + std::to_string(lv.levelNum));
  for (int k = 0; k < 3; ++k) {
    if (labelTask[k]) labelTask[k]->SetText(tables->LevelDataList.GetInfo(lv.levelNum, k + 1));
  }
  SetCompAndUncomp();
  for (int k = 0; k < 3; ++k) {
    if (!labelTaskNum[k]) continue;
    const int target = tables->LevelDataList.GetTotalNumofLevelUp(lv.levelNum, k);
    // Some tasks are done in one stroke (a shutout, a season's end) and keep no count; a done
    // task reads as full rather than 0/1 beside its DONE mark.
    const int progress = lv.flagLevelTask[k] ? std::max(lv.GetNumLevelTask(k), target)
                                             : lv.GetNumLevelTask(k);
    labelTaskNum[k]->SetText(std::to_string(progress) + "/" + std::to_string(target));
  }
  UpdateItem();
}

void DialogTeamManager::SetCompAndUncomp() {
  const MyTeamData* career = S::Career();
  if (!career) return;
  for (int k = 0; k < 3; ++k) {
    const bool done = career->levelDataAndDailyTask.flagLevelTask[k];
    for (const auto& obj : comp[k]) S::Show(obj, done);
    for (const auto& obj : uncomp[k]) S::Show(obj, !done);
  }
}

void DialogTeamManager::UpdateItem() {
  const MyTeamData* career = S::Career();
  const StorageManager* tables = StorageManager::Current();
  if (!career || !tables) return;
  data = LevelReward::Of(tables->LevelDataList, career->levelDataAndDailyTask.levelNum);
  UpdateReward();
}

void DialogTeamManager::UpdateReward() { view.Show(data); }

void DialogTeamManager::SetRewardFalse() { view.SetRewardFalse(); }

void DialogTeamManager::Skip(int task) {
  ShellManager* shell = ShellManager::instance.get();
  if (!shell || task < 0 || task > 2) return;
  id = task;
  sv::Ref<DialogTeamManager> self(this);
  shell->ShowDialogRequest(RequestType::Skip, [self] { if (self) self->YesAction(); },
                           [self] { if (self) self->NoAction(); });
}

void DialogTeamManager::YesAction() {
  MyTeamData* career = S::Career();
  if (!career) return;
  MyLevelDataAndDailyTask& lv = career->levelDataAndDailyTask;
  // A finished task has nothing to skip: no gems go for it.
  if (career->gem < GlobeData::SkipGem || lv.flagLevelTask[id]) return;
  career->gem -= GlobeData::SkipGem;
  lv.flagLevelTask[id] = true;
  Platform::FlurryLogEvent(Flurry::Level, FlurryType::LevelSkip, id + 10 * lv.levelNum);
  S::RefreshTopBar();
  S::Save();
  ShellManager* shell = ShellManager::instance.get();
  if (AppManager::instance && AppManager::instance->ShouldLevelUp()) {
    Close();
    if (shell) shell->SetLevelUp();
    return;
  }
  if (shell && shell->mainMenu) shell->mainMenu->Refresh();
  if (shell && shell->seasonMenu) shell->seasonMenu->Refresh();
  SetCompAndUncomp();
}

const sv::MethodTable& DialogTeamManager::Methods() const {
  static const sv::MethodTable table = sv::MethodTable::Of<DialogTeamManager>()
                                           .Add("Skip1Action", &DialogTeamManager::Skip1Action)
                                           .Add("Skip2Action", &DialogTeamManager::Skip2Action)
                                           .Add("Skip3Action", &DialogTeamManager::Skip3Action)
                                           .Add("Close", &DialogTeamManager::Close);
  return table;
}

}  // namespace baseball

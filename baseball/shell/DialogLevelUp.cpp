/*
 * Fills a small panel with the user level, the finished-task marks and the three task texts. The
 * level and progress come from the career and the texts from the tables; if either is absent, Set
 * returns before touching the panel.
 */
#include "baseball/shell/DialogLevelUp.h"

#include <string>

#include "baseball/foundation/career/StorageManager.h"
#include "baseball/foundation/common/GlobeData.h"
#include "baseball/foundation/save/MyTeamData.h"
#include "baseball/shell/ShellServices.h"
#include "platform/core/GameObject.h"

namespace baseball {

void DialogLevelUp::Set() {
  const MyTeamData* career = ShellServices::Career();
  const StorageManager* tables = StorageManager::Current();
  if (!career || !tables) return;
  const MyLevelDataAndDailyTask& lv = career->levelDataAndDailyTask;
  if (lv.levelNum == GlobeData::MaxLevel) return;
  gameObject()->SetActive(true);
  if (level) level->SetText("Lv." + std::to_string(lv.levelNum));
  // The marks of the finished tasks keep the look the layout gave them.
  for (int k = lv.GetTaskNum(); k < 3; ++k) ShellServices::Show(yellow[k], false);
  // Tasks count from 1 in the tables but from 0 in the labels, so task 3 goes to labelTask[2].
  for (int k = 1; k <= 3; ++k) {
    if (labelTask[k - 1]) labelTask[k - 1]->SetText(tables->LevelDataList.GetInfo(lv.levelNum, k));
  }
}

}  // namespace baseball

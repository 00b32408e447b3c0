/*
 * Clones one row template for each of three slots and gives each row its slot number, which also
 * sets its place in the list. The tutorial is called on both sides of the build, so its first
 * daily-task step starts when the rows already exist.
 */
#include "baseball/shell/DialogDailyTask.h"

#include "baseball/shell/TaskItem.h"
#include "baseball/shell/TutorialsManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace baseball {

void DialogDailyTask::Setup() {
  if (TutorialsManager::instance) TutorialsManager::instance->SetHandFalse();
  for (int slot = 0; slot < 3; ++slot) AddNewRosterItem(slot);
  if (TutorialsManager::instance) TutorialsManager::instance->SetFirstDailyTask();
}

void DialogDailyTask::AddNewRosterItem(int id) {
  sv::GameObject* row = sv::Templates::Instantiate(item.name, parent.get());
  if (!row) return;
  if (auto* task = row->GetComponent<TaskItem>()) task->Set(id);
  row->transform()->SetLocalScale(sv::Vector3::one());
  // The slot number sets the height: slots 0, 1 and 2 land at y 0, -155 and -310.
  row->transform()->SetLocalPosition({0, -155.0f * id, 0});
}

const sv::MethodTable& DialogDailyTask::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<DialogDailyTask>().Add("Close", &DialogDailyTask::Close);
  return table;
}

}  // namespace baseball

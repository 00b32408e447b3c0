/*
 * Gives static access to the current mission; without a manager, reads return null and writes are
 * dropped.
 */
#include "basketball/suite/missions/TaskManager.h"

namespace suite {

sv::Ref<TaskManager> TaskManager::share;

// The pointer leads into the manager's own optional, so do not keep it across SetCurrent.
const TaskProfile* TaskManager::Current() {
  const TaskManager* manager = share.get();
  return manager && manager->_currentTask ? &*manager->_currentTask : nullptr;
}

void TaskManager::SetCurrent(std::optional<TaskProfile> task) {
  if (TaskManager* manager = share.get()) manager->_currentTask = std::move(task);
}

}  // namespace suite

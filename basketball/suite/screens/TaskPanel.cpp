/*
 * Lists missions whose bonus is not yet taken and handles their go, reward and skip actions.
 * RefreshList rebuilds the rows, and AddRow ties each row's listeners back to the panel. Going to
 * a mission loads its court; collecting or skipping one marks it and rebuilds the list. A skip
 * first passes through a dialog, with the chosen mission kept in `_task` meanwhile.
 */
#include "basketball/suite/screens/TaskPanel.h"

#include <algorithm>

#include "basketball/suite/data/GlobalData.h"
#include "basketball/suite/missions/Task.h"
#include "basketball/suite/missions/TaskManager.h"
#include "basketball/suite/screens/BasketBall_TaskItem.h"
#include "basketball/suite/screens/ConfirmDialog.h"
#include "basketball/suite/screens/SinglePlayerPage.h"
#include "basketball/suite/screens/SuiteUi.h"
#include "platform/core/GameObject.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace suite {

void TaskPanel::ClearList() {
  for (const sv::Ref<sv::GameObject>& row : _itemList) {
    if (row) sv::Object::Destroy(row.get());
  }
  _itemList.clear();
}

// Shows the first page that still has an open mission, counting ids from 1. With 12 missions and 5
// per page, the pages are 1 to 5, 6 to 10 and 11 to 12; if the first five are done, the second
// page shows. The search ends once `end` passes the last id.
void TaskPanel::RefreshList() {
  ClearList();
  if (_scroll) _scroll->SetVerticalNormalizedPosition(1);
  const int n = static_cast<int>(Task::all.size());
  // At least one per page, as a page size of 0 would never move the search forward.
  const int perPage = std::max(_itemMax, 1);
  for (int page = 1; n > 0; ++page) {
    const int first = std::min(perPage * (page - 1) + 1, n);
    const int end = std::min(first + perPage, n + 1);
    if (AddPage(first, end) || end > n) break;
  }
}

// Takes ids from `first` up to but not including `end`, and tells whether an open mission was
// found there. Ids missing from the map are passed over.
bool TaskPanel::AddPage(int first, int end) {
  bool made = false;
  for (int id = first; id < end; ++id) {
    const auto it = Task::all.find(id);
    if (it == Task::all.end() || it->second.GetBonus()) continue;
    AddRow(it->second);
    made = true;
  }
  return made;
}

void TaskPanel::AddRow(const TaskProfile& task) {
  sv::GameObject* row = SuiteUi::AddRow(_taskItemTemplate, _scroll.get(), *transform());
  auto* item = row ? row->GetComponent<BasketBall_TaskItem>() : nullptr;
  if (!item) return;
  _itemList.emplace_back(row);
  item->InitItem(task);
  // The listeners hold a tested reference, not a bare `this`, because a row keeps them for later.
  const sv::Ref<TaskPanel> self(this);
  item->GoListener = [self](const TaskProfile& t) {
    if (self) self->GoTask(t);
  };
  item->GetListener = [self](const TaskProfile& t) {
    if (self) self->GetReward(t);
  };
  item->SkipListener = [self](const TaskProfile& t) {
    if (self) self->SkipTask(t);
  };
}

std::vector<int> TaskPanel::Shown() const {
  std::vector<int> ids;
  for (const sv::Ref<sv::GameObject>& row : _itemList) {
    const auto* item = row ? row->GetComponent<BasketBall_TaskItem>() : nullptr;
    if (item) ids.push_back(item->_task.id);
  }
  return ids;
}

// Uses the mode's number itself, held within 1 to 5: mode 0 gives court 1 and mode 3 gives court
// 3. SinglePlayerPage::CourtOf adds one instead, so the two are not interchangeable.
int TaskPanel::CourtOf(SingleType type) { return std::clamp(static_cast<int>(type), 1, 5); }

void TaskPanel::GoTask(const TaskProfile& task) {
  GlobalData* data = GlobalData::share.get();
  if (!data) return;
  _task = task;
  // The mission and the shared data are set before the court loads, so they are in place when the
  // scene changes.
  TaskManager::SetCurrent(task);
  data->_singleType = task.singleType;
  data->_playModel = ControllerMode::Single;
  data->_gameSceneId = CourtOf(task.singleType);
  SinglePlayerPage::LoadCourt(data->_gameSceneId);
}

void TaskPanel::GetReward(const TaskProfile& task) {
  _task = task;
  // Collected before the rebuild, which leaves out missions whose bonus is taken.
  task.Collect();
  RefreshList();
}

void TaskPanel::SkipTask(const TaskProfile& task) {
  // Remembered here because the dialog's callbacks receive only the dialog, not the mission.
  _task = task;
  sv::GameObject* made = sv::Templates::Instantiate(_confirmDialog, transform());
  auto* dialog = made ? made->GetComponent<ConfirmDialog>() : nullptr;
  if (!dialog) return;
  dialog->SetContent("Are you sure to pay  <color=#c3ff55>" + std::to_string(task.skipCost) +
                     "</color>  coins to skip this mission?");
  const sv::Ref<TaskPanel> self(this);
  dialog->AddConfirmListener([self](sv::GameObject& d) {
    if (self) self->SkipDialogConfirmCallback(d);
  });
  dialog->AddCancelListener([self](sv::GameObject& d) {
    if (self) self->SkipDialogCancelCallback(d);
  });
}

void TaskPanel::SkipDialogConfirmCallback(sv::GameObject& dialog) {
  GlobalData* data = GlobalData::share.get();
  // The deduction is tried only when the balance covers the cost. If either test fails, the
  // mission stays unmarked and the dialog stays open.
  if (!data || data->GetUserMoney(MoneyType::Coin) < _task.skipCost ||
      !data->AddUserMoney(MoneyType::Coin, -_task.skipCost)) {
    return;
  }
  _task.SetGetBonus(true);
  RefreshList();
  dialog.SetActive(false);
}

const sv::MethodTable& TaskPanel::Methods() const {
  using M = TaskPanel;
  static const sv::MethodTable table = sv::MethodTable::Of<M>().Add("RefreshList", &M::RefreshList);
  return table;
}

}  // namespace suite

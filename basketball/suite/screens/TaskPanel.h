#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "basketball/suite/missions/TaskProfile.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class ScrollRect;
}

namespace suite {

// The missions list: the open missions of the lowest page of six that still has any. A row
// plays its mission, collects its reward once the goal is met, or skips it for coins after a
// yes/no question.
class TaskPanel : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "TaskPanel";

  // Templates: the yes/no dialog and a row.
  std::string _confirmDialog;
  std::string _taskItemTemplate;
  sv::Ref<sv::ScrollRect> _scroll;
  TaskProfile _task;
  int _itemMax = 6;
  std::vector<sv::Ref<sv::GameObject>> _itemList;

  void OnEnable() override { RefreshList(); }
  void RefreshList();
  void GoTask(const TaskProfile& task);
  void GetReward(const TaskProfile& task);
  void SkipTask(const TaskProfile& task);
  void SkipDialogConfirmCallback(sv::GameObject& dialog);
  void SkipDialogCancelCallback(sv::GameObject&) {}

  // The court a mission is played on: its mode limited to 1 ... 5.
  static int CourtOf(SingleType type);
  // The mission numbers the list shows now, in order.
  std::vector<int> Shown() const;

  const sv::MethodTable& Methods() const override;

 private:
  void ClearList();
  // Rows for the open missions first ... end - 1; whether any was made.
  bool AddPage(int first, int end);
  void AddRow(const TaskProfile& task);
};

}  // namespace suite

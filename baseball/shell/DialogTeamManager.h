#pragma once
#include <array>
#include <vector>

#include "baseball/foundation/ui/UIDialog.h"
#include "baseball/shell/LevelRewardView.h"
#include "platform/ui2d/UILabel.h"

namespace baseball {

// The team manager: the user level, its three tasks with their progress, skipping an
// unfinished task for gems, and the level's reward.
class DialogTeamManager : public UIDialog {
 public:
  static constexpr std::string_view kClassName = "DialogTeamManager";
  sv::Ref<sv::UILabel> labelName, labelLevel;
  std::array<sv::Ref<sv::UILabel>, 3> labelTask, labelTaskNum;
  // Per task: what shows when it is finished, and when it is not (its skip button among them).
  std::array<std::vector<sv::Ref<sv::GameObject>>, 3> comp, uncomp;
  LevelRewardView view;
  LevelReward data;
  int id = 0;

  void Setup();
  void SetCompAndUncomp();
  void UpdateItem();
  void UpdateReward();
  void SetRewardFalse();
  void Skip1Action() { Skip(0); }
  void Skip2Action() { Skip(1); }
  void Skip3Action() { Skip(2); }
  void Skip(int task);
  void YesAction();
  void NoAction() {}

  const sv::MethodTable& Methods() const override;
};

}  // namespace baseball

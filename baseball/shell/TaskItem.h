#pragma once
#include "baseball/shell/RewardItem.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui2d/UILabel.h"

namespace baseball {

// One daily task: its name, what to do, its progress, its reward, and the collect button once
// it is finished.
class TaskItem : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "TaskItem";
  sv::Ref<sv::UILabel> labelName, labelInfo, labelNum;
  sv::Ref<sv::GameObject> completed, collcet, collectd, uncollect;
  sv::Ref<RewardItem> reward;
  int id = 0;

  void Set(int slot);
  void UpdateReward();
  void CollectAction();

  const sv::MethodTable& Methods() const override;
};

}  // namespace baseball

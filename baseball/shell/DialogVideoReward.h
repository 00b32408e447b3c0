#pragma once
#include "baseball/foundation/ui/UIDialog.h"
#include "baseball/shell/RewardItem.h"

namespace baseball {

// Shows what a watched video paid (the foundation has already paid it).
class DialogVideoReward : public UIDialog {
 public:
  static constexpr std::string_view kClassName = "DialogVideoReward";
  sv::Ref<RewardItem> rewardItem;

  // One gem when isChips, else 100 money.
  void Setup(bool isChips);
  void UpdateReward(const RewardData& reward);

  const sv::MethodTable& Methods() const override;
};

}  // namespace baseball

#include "baseball/shell/DialogVideoReward.h"

namespace baseball {

void DialogVideoReward::Setup(bool isChips) {
  UpdateReward(isChips ? RewardData{2, 0, 1} : RewardData{3, 0, 100});
}

void DialogVideoReward::UpdateReward(const RewardData& reward) {
  if (rewardItem) rewardItem->Show(reward);
}

const sv::MethodTable& DialogVideoReward::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<DialogVideoReward>().Add("Close", &DialogVideoReward::Close);
  return table;
}

}  // namespace baseball

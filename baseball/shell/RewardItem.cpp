/*
 * Turns a reward's type and id into one of nine icon positions, and switches the slot's icons and
 * amount text to match.
 */
#include "baseball/shell/RewardItem.h"

#include <algorithm>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"

namespace baseball {

int RewardItem::IconIndex(const RewardData& reward) {
  // Type 0 with id 12 gives 2 - 1 = 1, and type 1 with id 13 gives 3 + 2 = 5. Type 0 with id 20
  // gives -1, which is raised to 0 and logged.
  int index = 7;
  if (reward.type == 0) index = reward.id % 10 - 1;
  else if (reward.type == 1) index = reward.id % 10 + 2;
  else if (reward.type == 2) index = 8;
  const int bounded = std::clamp(index, 0, kIconCount - 1);
  if (bounded != index) {
    sv::Debug::LogWarning("RewardItem: no icon for reward type " + std::to_string(reward.type) +
                          " id " + std::to_string(reward.id) + "; icon " +
                          std::to_string(bounded) + " shows");
  }
  return bounded;
}

void RewardItem::SetFalse() {
  for (const auto& icon : obj) {
    if (icon) icon->SetActive(false);
  }
}

void RewardItem::Show(const RewardData& reward) {
  const int shown = IconIndex(reward);
  for (int k = 0; k < kIconCount; ++k) {
    if (obj[k]) obj[k]->SetActive(k == shown);
  }
  if (labelNum) labelNum->SetText("X" + std::to_string(reward.num));
}

}  // namespace baseball

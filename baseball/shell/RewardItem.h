#pragma once
#include <array>

#include "baseball/foundation/tables/RewardData.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui2d/UILabel.h"

namespace baseball {

// A reward slot: nine icons (items, draft picks, money and bats, gems) and an "X<amount>" label.
class RewardItem : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "RewardItem";
  static constexpr int kIconCount = 9;
  std::array<sv::Ref<sv::GameObject>, kIconCount> obj;
  sv::Ref<sv::UILabel> labelNum;

  // The icon of a reward: an item id mod 10 - 1, a draft pick id mod 10 + 2, gems 8, anything
  // else 7. An id whose icon falls outside the slot shows the nearest icon, with a warning.
  static int IconIndex(const RewardData& reward);
  void SetFalse();
  // Shows only the reward's icon and its amount.
  void Show(const RewardData& reward);
};

}  // namespace baseball

#pragma once
#include <array>

#include "baseball/shell/LevelReward.h"
#include "baseball/shell/RewardItem.h"
#include "platform/core/Ref.h"
#include "platform/ui2d/UILabel.h"
#include "platform/ui2d/UITexture.h"

namespace baseball {

// The widgets that show a level's reward, shared by the level-up menu and the team-manager
// dialog: the reward slot, the bat picture, the unlock text and the six unlock pictures.
struct LevelRewardView {
  sv::Ref<RewardItem> reward;
  sv::Ref<sv::UITexture> bat;
  sv::Ref<sv::UILabel> labelReward;
  std::array<sv::Ref<sv::GameObject>, 6> newReward;

  // The slot's count label, the bat and every icon hidden.
  void SetRewardFalse() const;
  // An unlock or coach level: its text and only its picture; a bat: "X" + count and its
  // picture; any other reward: its icon and count.
  void Show(const LevelReward& shown) const;
};

}  // namespace baseball

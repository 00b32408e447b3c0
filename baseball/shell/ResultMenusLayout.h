#pragma once

namespace sv {
class Transform;
}

namespace baseball {

class ResultMenu;
class RewardMenu;

// The screens after a season stage or a cup: the result card (title, the round reached, the
// champion or the regular-season record, the retry and continue buttons) and the reward card
// (its title, three reward slots, an unlock text, a bat picture, continue).
class ResultMenusLayout {
 public:
  static ResultMenu* BuildResult(sv::Transform* parent);
  static RewardMenu* BuildReward(sv::Transform* parent);
};

}  // namespace baseball

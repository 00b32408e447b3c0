#pragma once

namespace sv {
class Transform;
}

namespace baseball {

class RewardItem;

// A reward slot's nine icons, in icon order: the inning ticket, heat wrap and drink, the four
// draft packs, money and gems; and the amount beside them.
class RewardIcons {
 public:
  static RewardItem* Build(sv::Transform* parent, float x, float y, int depth);
};

}  // namespace baseball

#pragma once
#include "baseball/foundation/common/RecordMembers.h"

namespace baseball {

// One reward: type 0 an item, 1 free draft picks, 2 gems, 3 money, any other value a bat; the
// id says which item, pack or bat, num how many. The reward packs draw it; it is saved as a
// record too, so its member list is defined with the save codec (save/RewardData.cpp).
struct RewardData {
  int type = 0;
  int id = 0;
  int num = 0;

  static const MemberList<RewardData>& Members();
};

}  // namespace baseball

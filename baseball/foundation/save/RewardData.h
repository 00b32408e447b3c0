#pragma once
#include "baseball/foundation/save/RecordMembers.h"

namespace baseball {

// One reward: type 0 an item, 1 free draft picks, 2 gems, 3 money, any other value a bat; the
// id says which item, pack or bat, num how many.
struct RewardData {
  int type = 0;
  int id = 0;
  int num = 0;

  static const MemberList<RewardData>& Members();
};

}  // namespace baseball

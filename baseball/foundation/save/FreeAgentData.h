#pragma once
#include <cstdint>
#include <vector>

#include "baseball/foundation/common/RecordMembers.h"

namespace baseball {

// The current free-agent offer: drawn again once the local ticks reach nextUpdated.
class FreeAgentData {
 public:
  int64_t nextUpdated = 0;
  std::vector<int> PlayerIds;

  static const MemberList<FreeAgentData>& Members();
};

}  // namespace baseball

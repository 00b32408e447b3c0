#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "baseball/foundation/common/RecordMembers.h"
#include "baseball/foundation/save/RosterData.h"

namespace baseball {

// One cup: the four opponents in round order, the current round and the retries bought.
class MyCupData {
 public:
  std::optional<std::vector<std::shared_ptr<RosterData>>> rosterData;
  int roundNum = 0;
  int resetNum = 0;   // round of the last bought retry, -1 when none (after Init)
  int resetTime = 0;  // retries bought in that round

  void Init();

  static const MemberList<MyCupData>& Members();
};

}  // namespace baseball

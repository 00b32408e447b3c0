#pragma once
#include <cstdint>

#include "baseball/foundation/common/RecordMembers.h"

namespace baseball {

// The team's field: its level and the server time after which the daily collection is allowed.
class StadiumData {
 public:
  int level = 0;
  int64_t getTime = 0;

  // getTime is strictly earlier than the server time.
  bool IsReady() const;
  // getTime = the start of the next day after the server time.
  void SetTime();

  static const MemberList<StadiumData>& Members();
};

}  // namespace baseball

#pragma once
#include <cstdint>

#include "baseball/foundation/common/EDraftStyle.h"
#include "baseball/foundation/common/RecordMembers.h"

namespace baseball {

// Picks the probability style of the next draft draw. Its state is private, so it is never
// saved: every run starts from false and 0, and the record is written as {}.
class DraftTypeData {
 public:
  // The style of the next draw; each call may move the state on.
  EDraftStyle GetDraftStyle();
  void SetThreeDay(int64_t ticks) { threeDay = ticks; }
  void SetDayFirst(int64_t ticks) { dayFisrt = ticks; }

  static const MemberList<DraftTypeData>& Members();

 private:
  bool isFirst = false;   // a draw has been made in this run
  int64_t threeDay = 0;   // local ticks; before them the style is threeDay
  int64_t dayFisrt = 0;   // local ticks; until them the style is normal
};

}  // namespace baseball

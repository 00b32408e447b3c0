#pragma once
#include "baseball/foundation/common/RecordMembers.h"

namespace baseball {

// The quick-game difficulty. The streak is private and so not saved: a restart forgets one
// pending result.
class MyQuickData {
 public:
  int difficulty = 1;

  void SetReslut(bool isVictory);
  int ContinuousNum() const { return continuousNum; }

  static const MemberList<MyQuickData>& Members();

 private:
  int continuousNum = 0;
};

}  // namespace baseball

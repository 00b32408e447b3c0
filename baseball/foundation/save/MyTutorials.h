#pragma once
#include "baseball/foundation/common/RecordMembers.h"

namespace baseball {

// First-time tutorial flags; true means the tutorial has been shown (or is to be skipped).
class MyTutorials {
 public:
  bool firstMain = false;
  bool firstPlay = false;
  bool firstSeasonPlay = false;
  bool firstHeatWrapReady = false;
  bool firstSeasonKick = false;
  bool firstCupKick = false;
  bool firstChallengeKick = false;
  bool firstDailyTaskMain = false;
  bool firstFieldMain = false;
  bool firstStatsMain = false;
  bool firstDraftMain = false;

  static const MemberList<MyTutorials>& Members();
};

}  // namespace baseball

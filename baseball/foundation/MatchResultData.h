#pragma once
#include "baseball/foundation/RecordMembers.h"

namespace baseball {

// A finished season stage or cup waiting for the shell's result and reward screens.
class MatchResultData {
 public:
  int type = 0;
  int rank = 0;
  int winNum = 0;
  bool isFinal = false;
  bool isShort = false;

  static const MemberList<MatchResultData>& Members();
};

}  // namespace baseball

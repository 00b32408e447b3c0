#pragma once
#include "baseball/foundation/common/RecordMembers.h"

namespace baseball {

// A finished season stage or cup waiting for the shell's result and reward screens.
class MatchResultData {
 public:
  // The values of `type`: which stage ended.
  static constexpr int RegularSeason = 0;
  static constexpr int Playoffs = 1;
  static constexpr int Cup = 2;

  int type = 0;
  int rank = 0;
  int winNum = 0;
  bool isFinal = false;
  bool isShort = false;

  static const MemberList<MatchResultData>& Members();
};

}  // namespace baseball

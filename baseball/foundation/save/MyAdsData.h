#pragma once
#include <cstdint>

#include "baseball/foundation/common/RecordMembers.h"

namespace baseball {

// The rewarded-video allowance: at most six videos a server day pay a gem.
class MyAdsData {
 public:
  int64_t updateTime = 0;  // server time of the next daily reset
  int getNum = 0;          // videos that paid a gem since the last reset

  static constexpr int GemVideosPerDay = 6;

  // Whether the next rewarded video may pay a gem; starts a new server day when one has begun.
  bool IsChips();
  void AddAdsNum() { ++getNum; }

  static const MemberList<MyAdsData>& Members();
};

}  // namespace baseball

/*
 * Decides whether a video may still pay, resetting the count when the stored reset time has
 * passed; AddAdsNum does the counting.
 */
#include "baseball/foundation/save/MyAdsData.h"

#include "baseball/foundation/common/Clock.h"
#include "baseball/foundation/common/GlobeData.h"
#include "baseball/foundation/save/RecordCodec.h"

namespace baseball {

bool MyAdsData::IsChips() {
  const int64_t server = Clock::ServerTime();
  // A server time of -1 refuses and leaves the stored allowance untouched.
  if (server == -1) return false;
  if (updateTime >= server) return getNum < GemVideosPerDay;
  updateTime = GlobeData::StartOfNextDay(server);
  getNum = 0;
  return true;
}

const MemberList<MyAdsData>& MyAdsData::Members() {
  static const MemberList<MyAdsData> members = {SAVE_FIELD(MyAdsData, updateTime),
                                                SAVE_FIELD(MyAdsData, getNum)};
  return members;
}

}  // namespace baseball

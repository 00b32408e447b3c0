/*
 * Gates the daily collection by comparing the stored time with the server clock.
 */
#include "baseball/foundation/save/StadiumData.h"

#include "baseball/foundation/common/Clock.h"
#include "baseball/foundation/common/GlobeData.h"
#include "baseball/foundation/save/RecordCodec.h"

namespace baseball {

// Strict: with getTime 1000 the field is not ready at 1000 but is at 1001. A new record's 0 is
// ready at any positive server time.
bool StadiumData::IsReady() const { return getTime < Clock::ServerTime(); }

void StadiumData::SetTime() { getTime = GlobeData::StartOfNextDay(Clock::ServerTime()); }

const MemberList<StadiumData>& StadiumData::Members() {
  static const MemberList<StadiumData> members = {SAVE_FIELD(StadiumData, level),
                                                  SAVE_FIELD(StadiumData, getTime)};
  return members;
}

}  // namespace baseball

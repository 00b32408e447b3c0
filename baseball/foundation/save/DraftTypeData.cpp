/*
 * Decides the next draft draw's style from one flag and two local-time limits.
 */
#include "baseball/foundation/save/DraftTypeData.h"

#include "baseball/foundation/common/Clock.h"
#include "baseball/foundation/common/GlobeData.h"
#include "baseball/foundation/save/RecordCodec.h"

namespace baseball {

EDraftStyle DraftTypeData::GetDraftStyle() {
  if (!isFirst) {
    isFirst = true;
    return EDraftStyle::first;
  }
  const int64_t now = Clock::LocalTicks();
  // Checked before the daily limit and without moving it, so the day's first draw is still due
  // once this period ends.
  if (now < threeDay) return EDraftStyle::threeDay;
  if (now <= dayFisrt) return EDraftStyle::normal;
  dayFisrt = GlobeData::StartOfNextDay(now);
  return EDraftStyle::dayFirst;
}

const MemberList<DraftTypeData>& DraftTypeData::Members() {
  // Empty because no member is saved.
  static const MemberList<DraftTypeData> members;
  return members;
}

}  // namespace baseball

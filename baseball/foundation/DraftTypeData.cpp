/*
 * Picks the draft style by local time and updates its own marks while answering, so two calls in a
 * row can differ: first once, threeDay until that time passes, then dayFirst once a day and normal
 * after it.
 */
#include "baseball/foundation/DraftTypeData.h"

#include "baseball/foundation/Clock.h"
#include "baseball/foundation/GlobeData.h"
#include "baseball/foundation/RecordCodec.h"

namespace baseball {

EDraftStyle DraftTypeData::GetDraftStyle() {
  if (!isFirst) {
    isFirst = true;
    return EDraftStyle::first;
  }
  const int64_t now = Clock::LocalTicks();
  if (now < threeDay) return EDraftStyle::threeDay;
  if (now <= dayFisrt) return EDraftStyle::normal;
  dayFisrt = GlobeData::StartOfNextDay(now);
  return EDraftStyle::dayFirst;
}

const MemberList<DraftTypeData>& DraftTypeData::Members() {
  static const MemberList<DraftTypeData> members;
  return members;
}

}  // namespace baseball

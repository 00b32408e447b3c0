/*
 * Rounds tick times up to the next midnight; midnight itself advances a whole day.
 */
#include "baseball/foundation/common/GlobeData.h"

namespace baseball {

int64_t GlobeData::StartOfNextDay(int64_t t) {
  const int64_t next = t + dayTime;
  return next - next % dayTime;
}

}  // namespace baseball

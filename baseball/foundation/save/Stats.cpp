/*
 * Keeps integer statistics in a map by name, where reading a missing stat gives 0 and does not add
 * it.
 */
#include "baseball/foundation/save/Stats.h"

#include "baseball/foundation/save/RecordCodec.h"

namespace baseball {

int Stats::Get(const StatName& stat) const {
  const int* value = Items.Find(stat.text());
  return value ? *value : 0;
}

void Stats::Set(const StatName& stat, int value) { Items.Set(stat.text(), value); }

// Works on a stat not yet present: adding 2 sets 0 + 2 = 2.
void Stats::AddTo(const StatName& stat, int value) { Set(stat, Get(stat) + value); }

const MemberList<Stats>& Stats::Members() {
  static const MemberList<Stats> members = {SAVE_FIELD(Stats, Items)};
  return members;
}

}  // namespace baseball

/*
 * Reads and writes one statistic of one player; a read never adds a player, while a write does.
 */
#include "baseball/foundation/save/DictionaryOfStats.h"

#include "baseball/foundation/save/RecordCodec.h"

namespace baseball {

int DictionaryOfStats::Get(const PlayerKey& player, const StatName& stat) const {
  const Stats* stats = Items.Find(player.text());
  return stats ? stats->Get(stat) : 0;
}

void DictionaryOfStats::Set(const PlayerKey& player, const StatName& stat, int value) {
  Items[player.text()].Set(stat, value);
}

void DictionaryOfStats::AddTo(const PlayerKey& player, const StatName& stat, int value) {
  // Get answers 0 for a new player, so the first addition stores the value itself, and Set then
  // creates the entry.
  Set(player, stat, Get(player, stat) + value);
}

const MemberList<DictionaryOfStats>& DictionaryOfStats::Members() {
  static const MemberList<DictionaryOfStats> members = {SAVE_FIELD(DictionaryOfStats, Items)};
  return members;
}

}  // namespace baseball

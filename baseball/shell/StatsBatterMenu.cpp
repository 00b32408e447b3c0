/*
 * Supplies the batting columns, the batter names and the at-bats statistic that decides who is
 * listed, for the table that StatsPlayerMenu builds.
 */
#include "baseball/shell/StatsBatterMenu.h"

#include "baseball/foundation/career/StorageManager.h"

namespace baseball {

const StatsPlayerMenu::Kind& StatsBatterMenu::kind() const {
  static const Kind batting = {"BATTING", StatsColumns::kBatting, EStats::AtBats, EStats::AtBats};
  return batting;
}

const PlayerDataList* StatsBatterMenu::Names() const {
  const StorageManager* tables = StorageManager::Current();
  return tables ? &tables->BatterDataList : nullptr;
}

}  // namespace baseball

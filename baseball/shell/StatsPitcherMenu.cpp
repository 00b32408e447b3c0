/*
 * Supplies the pitching columns, the pitcher names and the listing rule for StatsPlayerMenu;
 * listing goes by outs pitched, although the column shown is innings pitched.
 */
#include "baseball/shell/StatsPitcherMenu.h"

#include "baseball/foundation/career/StorageManager.h"

namespace baseball {

const StatsPlayerMenu::Kind& StatsPitcherMenu::kind() const {
  static const Kind pitching = {"PITCHING", StatsColumns::kPitching, EStats::OutsPitched,
                                EStats::OutsPitched};
  return pitching;
}

const PlayerDataList* StatsPitcherMenu::Names() const {
  const StorageManager* tables = StorageManager::Current();
  return tables ? &tables->PitcherDataList : nullptr;
}

}  // namespace baseball

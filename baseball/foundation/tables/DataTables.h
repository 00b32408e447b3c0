#pragma once
#include "baseball/foundation/tables/AchievementDataList.h"
#include "baseball/foundation/tables/BatDataList.h"
#include "baseball/foundation/tables/DailyTaskDataList.h"
#include "baseball/foundation/tables/DraftDataList.h"
#include "baseball/foundation/tables/LevelDataList.h"
#include "baseball/foundation/tables/PitchTypeDataList.h"
#include "baseball/foundation/tables/PlayerDataList.h"
#include "baseball/foundation/tables/RewardsPackDataList.h"
#include "baseball/foundation/tables/SeasonDataList.h"
#include "baseball/foundation/tables/SuppliesDataList.h"
#include "baseball/foundation/tables/TeamDifficultyDataList.h"
#include "baseball/foundation/tables/TournamentDataList.h"
#include "baseball/foundation/tables/UniformDataList.h"
#include "baseball/foundation/tables/UpgradeCostDataList.h"
#include "baseball/foundation/tables/UpgradeDataList.h"

namespace baseball {

// The baseball game's read-only data tables, one public field per table, named like its table
// class. StorageManager loads them and adds the rules that work on them; the saved records read
// them through Current(), since they cannot see the rules.
class DataTables {
 public:
  DataTables() = default;
  DataTables(const DataTables&) = default;
  DataTables& operator=(const DataTables&) = default;
  ~DataTables();

  ::baseball::BatterDataList BatterDataList;
  ::baseball::PitcherDataList PitcherDataList;
  ::baseball::UpgradeDataList UpgradeDataList;
  ::baseball::UpgradeCostDataList UpgradeCostDataList;
  ::baseball::BatDataList BatDataList;
  ::baseball::UniformDataList UniformDataList;
  ::baseball::DraftDataList DraftDataList;
  ::baseball::SuppliesDataList SuppliesDataList;
  ::baseball::TeamDifficultyDataList TeamDifficultyDataList;
  ::baseball::RewardsPackDataList RewardsPackDataList;
  ::baseball::SeasonDataList SeasonDataList;
  ::baseball::TournamentDataList TournamentDataList;
  ::baseball::LevelDataList LevelDataList;
  ::baseball::AchievementDataList AchievementDataList;
  ::baseball::DailyTaskDataList DailyTaskDataList;
  ::baseball::PitchTypeDataList PitchTypeDataList;

  // The batter when the batter table knows the id, else the pitcher table's row; none when
  // neither table knows it. Valid as long as these tables live.
  const PlayerData* GetPlayerByID(int id) const;

  // The tables the game runs on (StorageManager::SetCurrent sets them); tables that die stop
  // being current. Setting them also answers Utils::isBatter from their batter table.
  static const DataTables* Current();
  static void SetCurrent(const DataTables* tables);
};

}  // namespace baseball

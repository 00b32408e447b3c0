#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "baseball/foundation/AchievementDataList.h"
#include "baseball/foundation/BatDataList.h"
#include "baseball/foundation/DailyTaskDataList.h"
#include "baseball/foundation/DraftDataList.h"
#include "baseball/foundation/LevelDataList.h"
#include "baseball/foundation/PitchTypeDataList.h"
#include "baseball/foundation/PlayerDataList.h"
#include "baseball/foundation/RewardsPackDataList.h"
#include "baseball/foundation/SeasonDataList.h"
#include "baseball/foundation/SuppliesDataList.h"
#include "baseball/foundation/TeamDifficultyDataList.h"
#include "baseball/foundation/TournamentDataList.h"
#include "baseball/foundation/UniformDataList.h"
#include "baseball/foundation/UpgradeCostDataList.h"
#include "baseball/foundation/UpgradeDataList.h"

namespace baseball {

// The baseball game's read-only data tables, loaded once at start-up, and the rules that work on
// them. One public field per table, named like its table class. Further rules live in .cpp files
// of their own, beside the loading and the player look-up here.
class StorageManager {
 public:
  // The XML text of a table by its resource name ("BatterDataList"), or absent.
  using TableSource = std::function<std::optional<std::string>(const std::string& resourceName)>;

  StorageManager() = default;
  StorageManager(const StorageManager&) = default;
  StorageManager& operator=(const StorageManager&) = default;
  ~StorageManager();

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

  // Loads every table from the resources "Data/" + name, in the fixed order. On the first fault
  // the loading stops with one error line naming table, row and attribute, every table is left
  // empty and the answer is false.
  bool LoadPlayerData();
  // The same from another source of table texts (test fixtures).
  bool LoadPlayerData(const TableSource& source);
  // Reads a single table from the given text into its field; false (with the error line) on a
  // fault or an unknown name, leaving the field as it was.
  bool LoadTable(std::string_view resourceName, std::string_view xml);
  bool IsLoaded() const { return loaded_; }

  // The batter when the batter table knows the id, else the pitcher table's row; none when
  // neither table knows it. Valid as long as this StorageManager lives.
  const PlayerData* GetPlayerByID(int id) const;

  // The tables the game runs on, read by code without a StorageManager at hand (Utils.isBatter).
  // A StorageManager that dies stops being current.
  static StorageManager* Current();
  static void SetCurrent(StorageManager* storage);

 private:
  void ClearTables();

  bool loaded_ = false;
};

}  // namespace baseball

#pragma once
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "baseball/foundation/AchievementDataList.h"
#include "baseball/foundation/BatDataList.h"
#include "baseball/foundation/DailyTaskDataList.h"
#include "baseball/foundation/DraftDataList.h"
#include "baseball/foundation/LevelDataList.h"
#include "baseball/foundation/PitchTypeDataList.h"
#include "baseball/foundation/PlayerDataList.h"
#include "baseball/foundation/RosterData.h"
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

  // The player is on the current career's team: in one of its roster slots or inactive.
  bool IsPlayerAlreadyOnThisUsersRoster(int id) const;
  // A star rating drawn from ten weights: at the first index i whose running sum reaches a
  // uniform draw in [0, 1], i + 1 when ascending, else 10 - i; 10 or 1 when none does.
  static int GetDraftStar(std::span<const float> weights, bool ascending);
  // A random player of the rating (capped at 10) who fits the slot and is not on the user's
  // team, from the pitchers for slots 12..21, else the batters. With no such player the
  // nearest rating that has one is used; 0 (logged) when the slot fits nobody at all.
  int FindRandomPlayerAtStarLevel(int rating, ERosterPositionType slot) const;
  // A drawn roster of team-difficulty level `level`; -1 draws the user's first team, which
  // redraws (up to four more times) a player already placed in an earlier slot.
  RosterData GetRosterData(int level) const;
  // The user's first team: drawn, adjusted, named GlobeData::UserName, id and logo 0.
  RosterData GetInitRoster() const;
  // Pays a watched rewarded video to the current career and saves: a gem (counted against the
  // daily allowance) when AppManager::isChips, else 100 money.
  void GetAdsPurchase() const;

  // The tables the game runs on, read by code without a StorageManager at hand (Utils.isBatter).
  // A StorageManager that dies stops being current.
  static StorageManager* Current();
  static void SetCurrent(StorageManager* storage);

 private:
  void ClearTables();

  bool loaded_ = false;
};

}  // namespace baseball

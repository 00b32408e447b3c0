#pragma once
#include <memory>

#include "baseball/foundation/save/GameDataList.h"
#include "baseball/foundation/save/MyTeamData.h"
#include "baseball/foundation/save/SettingData.h"

namespace baseball {

// The baseball save: the three records, loaded once when it is made and written back together
// by Save. Callers change the records in memory and then call Save; nothing else writes the keys.
class StoreManager {
 public:
  std::shared_ptr<SettingData> settingData;
  std::shared_ptr<GameDataList> gameDataList;
  std::shared_ptr<MyTeamData> myTeamData;

  // Runs LoadData.
  StoreManager();
  ~StoreManager();
  StoreManager(const StoreManager&) = delete;
  StoreManager& operator=(const StoreManager&) = delete;

  void LoadData();
  // Writes "MyTeamData", "SettingData" and "GameDataList", then flushes the store once.
  void Save();
  // Only the flush.
  void SaveFlush();

  // The save the game runs on, read by rules without a StoreManager at hand (the roster's
  // inactive lists). A StoreManager that dies stops being current.
  static StoreManager* Current();
  static void SetCurrent(StoreManager* store);
};

}  // namespace baseball

/*
 * Loads the three save records together, writes them back together, and keeps the pointer to the
 * store the game currently runs on.
 */
#include "baseball/foundation/save/StoreManager.h"

#include "baseball/foundation/save/CareerBounds.h"
#include "platform/prefs/Prefs.h"

namespace baseball {
namespace {

StoreManager*& CurrentStore() {
  static StoreManager* store = nullptr;
  return store;
}

}  // namespace

StoreManager::StoreManager() { LoadData(); }

StoreManager::~StoreManager() {
  // Another store may have become current in the meantime; its pointer must survive this one's
  // end.
  if (CurrentStore() == this) CurrentStore() = nullptr;
}

void StoreManager::LoadData() {
  settingData = SettingData::Load(SettingData::prefsKey);
  gameDataList = GameDataList::Load(GameDataList::prefsKey);
  myTeamData = MyTeamData::Load(MyTeamData::prefsKey);
  // Applied straight after loading, before a caller can read the team record.
  CareerBounds::Apply(*myTeamData);
}

void StoreManager::Save() {
  myTeamData->Save(MyTeamData::prefsKey);
  settingData->Save(SettingData::prefsKey);
  gameDataList->Save(GameDataList::prefsKey);
  // Comes last so that one flush covers all three records.
  SaveFlush();
}

// The preference store reports a write that fails itself.
void StoreManager::SaveFlush() { sv::Prefs::Save(); }

StoreManager* StoreManager::Current() { return CurrentStore(); }
void StoreManager::SetCurrent(StoreManager* store) { CurrentStore() = store; }

}  // namespace baseball

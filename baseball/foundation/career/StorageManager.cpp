/*
 * Fills, replaces and empties the data tables by walking one constant list that pairs each table's
 * name with a reader and a clearer. A full load passes each text from the source through its
 * reader into the field and reports success only after the last table, while a single load picks
 * one entry by name. A TableError ends either one as a log line and a false result. The pointer to
 * the current StorageManager is kept here too.
 */
#include "baseball/foundation/career/StorageManager.h"

#include <array>

#include "baseball/foundation/tables/TableError.h"
#include "baseball/foundation/tables/TableReader.h"
#include "platform/log/Debug.h"
#include "platform/resources/Resources.h"

namespace baseball {
namespace {

// How one table gets from its text into its StorageManager field and back to empty.
struct TableSlot {
  std::string_view name;
  void (*read)(StorageManager& storage, std::string_view xml, TableCheck check);
  void (*clear)(StorageManager& storage);
};

// Captureless lambdas convert to plain function pointers, which lets the list be built at compile
// time. The field is a member of the base DataTables, hence the pointer type.
template <class Table, Table DataTables::*Field>
constexpr TableSlot Slot() {
  return {Table::Name,
          [](StorageManager& storage, std::string_view xml, TableCheck check) {
            // The assignment runs only after the whole text was read, so a throwing read leaves
            // the old table in place.
            storage.*Field = TableReader::Read<Table>(xml, check);
          },
          [](StorageManager& storage) { storage.*Field = Table(); }};
}

// The order of loading.
constexpr std::array kTables{
    Slot<BatterDataList, &StorageManager::BatterDataList>(),
    Slot<PitcherDataList, &StorageManager::PitcherDataList>(),
    Slot<UpgradeDataList, &StorageManager::UpgradeDataList>(),
    Slot<UpgradeCostDataList, &StorageManager::UpgradeCostDataList>(),
    Slot<BatDataList, &StorageManager::BatDataList>(),
    Slot<UniformDataList, &StorageManager::UniformDataList>(),
    Slot<DraftDataList, &StorageManager::DraftDataList>(),
    Slot<SuppliesDataList, &StorageManager::SuppliesDataList>(),
    Slot<TeamDifficultyDataList, &StorageManager::TeamDifficultyDataList>(),
    Slot<RewardsPackDataList, &StorageManager::RewardsPackDataList>(),
    Slot<SeasonDataList, &StorageManager::SeasonDataList>(),
    Slot<TournamentDataList, &StorageManager::TournamentDataList>(),
    Slot<LevelDataList, &StorageManager::LevelDataList>(),
    Slot<AchievementDataList, &StorageManager::AchievementDataList>(),
    Slot<DailyTaskDataList, &StorageManager::DailyTaskDataList>(),
    Slot<PitchTypeDataList, &StorageManager::PitchTypeDataList>(),
};

StorageManager* current = nullptr;

}  // namespace

StorageManager::~StorageManager() {
  // Only the current object resets the pointer; a copy that dies leaves it alone.
  if (current == this) current = nullptr;
}

bool StorageManager::LoadPlayerData() {
  return LoadPlayerData(
      [](const std::string& name) { return sv::Resources::LoadText("Data/" + name); });
}

bool StorageManager::LoadPlayerData(const TableSource& source) {
  // Reset first, so a repeated load that fails does not keep reporting the earlier success.
  loaded_ = false;
  loadError_.clear();
  for (const TableSlot& slot : kTables) {
    std::string name(slot.name);
    try {
      std::optional<std::string> text = source(name);
      if (!text)
        throw TableError("Data table \"" + name + "\": resource \"Data/" + name + "\" is missing");
      slot.read(*this, *text, TableCheck::Complete);
    } catch (const TableError& error) {
      loadError_ = error.what();
      sv::Debug::LogError(loadError_);
      // Tables before the fault are already replaced and later ones may still hold an earlier
      // load, so all are emptied rather than left mixed.
      ClearTables();
      return false;
    }
  }
  loaded_ = true;
  return true;
}

// Leaves the loaded flag and the stored load error untouched, as those describe full loads only.
bool StorageManager::LoadTable(std::string_view resourceName, std::string_view xml,
                              TableCheck check) {
  for (const TableSlot& slot : kTables) {
    if (slot.name != resourceName) continue;
    try {
      slot.read(*this, xml, check);
      return true;
    } catch (const TableError& error) {
      sv::Debug::LogError(error.what());
      return false;
    }
  }
  sv::Debug::LogError("Data table \"" + std::string(resourceName) + "\" is not a table");
  return false;
}

StorageManager* StorageManager::Current() { return current; }

void StorageManager::SetCurrent(StorageManager* storage) {
  current = storage;
  // The base class keeps its own current pointer, and both must name the same object for code
  // reading through either.
  DataTables::SetCurrent(storage);
}

void StorageManager::ClearTables() {
  for (const TableSlot& slot : kTables) slot.clear(*this);
}

}  // namespace baseball

/*
 * Finds players across the batter and pitcher tables and keeps the pointer to the tables in use.
 */
#include "baseball/foundation/tables/DataTables.h"

#include "baseball/foundation/common/Utils.h"

namespace baseball {
namespace {

const DataTables* current = nullptr;

// Reads the pointer on each call, so it answers false once the current tables are gone.
bool IsCurrentBatter(int id) { return current && current->BatterDataList.getByID(id) != nullptr; }

}  // namespace

DataTables::~DataTables() {
  // Destroying a mere copy leaves the current tables set.
  if (current == this) current = nullptr;
}

const PlayerData* DataTables::GetPlayerByID(int id) const {
  if (const PlayerData* batter = BatterDataList.getByID(id)) return batter;
  return PitcherDataList.getByID(id);
}

const DataTables* DataTables::Current() { return current; }

void DataTables::SetCurrent(const DataTables* tables) {
  current = tables;
  Utils::SetBatterLookup(&IsCurrentBatter);
}

}  // namespace baseball

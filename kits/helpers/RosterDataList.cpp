/*
 * Replaces the roster list and rebuilds its index, whose pointers aim into that list; a pointer
 * from getByID must not be used after the next replacement.
 */
#include "kits/helpers/RosterDataList.h"

#include <string>

#include "platform/log/Debug.h"

namespace kits {

bool RosterDataList::Rosters(std::vector<baseball::RosterData> list) {
  rosters = std::move(list);
  byID.clear();
  bool unique = true;
  for (const baseball::RosterData& roster : rosters) {
    if (roster.ID == 0) continue;
    // emplace leaves an existing key alone, and the loop goes on so that each later duplicate is
    // logged.
    if (!byID.emplace(roster.ID, &roster).second) {
      sv::Debug::LogError("RosterDataList: a second roster with ID " + std::to_string(roster.ID));
      unique = false;
    }
  }
  return unique;
}

const baseball::RosterData* RosterDataList::getByID(int ID) const {
  auto found = byID.find(ID);
  return found == byID.end() ? nullptr : found->second;
}

}  // namespace kits

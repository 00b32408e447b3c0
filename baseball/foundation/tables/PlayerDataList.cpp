/*
 * Stores the players of one table and finds them by id. SetRows rebuilds the index from scratch,
 * so it can run again with new rows.
 */
#include "baseball/foundation/tables/PlayerDataList.h"

#include "baseball/foundation/tables/TableCell.h"

namespace baseball {

void PlayerDataList::SetRows(std::vector<PlayerData> rows) {
  players_ = std::move(rows);
  byID_.clear();
  for (size_t i = 0; i < players_.size(); ++i) {
    PlayerData& player = players_[i];
    // Skipping the row here also skips Init, so a pitcher with ID 0 keeps PitchTypes absent.
    if (player.ID == 0) continue;
    TableCell::Place place{table_, static_cast<int>(i), "ID"};
    if (!byID_.emplace(player.ID, i).second) {
      TableCell::Fail(place, "player id " + std::to_string(player.ID) + " occurs twice");
    }
    if (pitchers_ && !player.Init()) {
      place.column = "PitchTypes";
      // Init fails only when PitchTypesStr is present, so reading it here is valid.
      TableCell::Fail(place, "\"" + *player.PitchTypesStr + "\" is not a list of pitch numbers from 1 to " +
                                 std::to_string(kPitchTypeCount));
    }
  }
}

const PlayerData* PlayerDataList::getByID(int ID) const {
  auto found = byID_.find(ID);
  return found == byID_.end() ? nullptr : &players_[found->second];
}

}  // namespace baseball

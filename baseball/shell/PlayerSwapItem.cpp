/*
 * Fills a swap row from the player tables and keeps the id with the callback, so that the button,
 * bound by name through Methods, reports the player shown.
 */
#include "baseball/shell/PlayerSwapItem.h"

#include "baseball/foundation/tables/DataTables.h"
#include "baseball/shell/TeamRosterItem.h"

namespace baseball {

void PlayerSwapItem::Set(int playerID, PlayerAction swap) {
  const DataTables* tables = DataTables::Current();
  const PlayerData* player = tables ? tables->GetPlayerByID(playerID) : nullptr;
  // Leaves before id and swapAction change, so an unknown player keeps the old pair together.
  if (!player) return;
  id = playerID;
  swapAction = std::move(swap);
  block.Fill(*player, PlayerRatingBlock::Captions::Swap);
  if (labelRosterPosition) labelRosterPosition->SetText(RosterSlotAbbr(playerID));
}

void PlayerSwapItem::SwapAction() {
  // An empty callback makes the press do nothing.
  if (swapAction) swapAction(id);
}

const sv::MethodTable& PlayerSwapItem::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<PlayerSwapItem>().Add("SwapAction", &PlayerSwapItem::SwapAction);
  return table;
}

}  // namespace baseball

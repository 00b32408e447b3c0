/*
 * Fills a roster row from a player id and sends its button presses back to whoever filled it. Set
 * looks the player up, stores the id with two callbacks and shows his ratings and slot; the button
 * methods later call those callbacks with the stored id.
 */
#include "baseball/shell/TeamRosterItem.h"

#include "baseball/foundation/career/Career.h"
#include "baseball/foundation/common/Utils.h"
#include "baseball/foundation/tables/DataTables.h"
#include "baseball/foundation/save/RosterData.h"

namespace baseball {

std::string RosterSlotAbbr(int playerId) {
  const Career career = Career::Current();
  const RosterData* roster = career ? career.team->rosterData.get() : nullptr;
  // Without a current career the slot is shown as Inactive.
  return Utils::Abbr(roster ? roster->GetPosition(playerId) : ERosterPositionType::Inactive);
}

void ReplayHighlight(const sv::Ref<ControlStateController>& controller) {
  if (!controller) return;
  // Dismissed first so that a highlight already brought in starts over.
  controller->DismissImmediate();
  controller->BringIn();
}

void TeamRosterItem::Set(int playerId, PlayerAction info, PlayerAction swap) {
  const DataTables* tables = DataTables::Current();
  const PlayerData* player = tables ? tables->GetPlayerByID(playerId) : nullptr;
  // Left before anything is stored, so the id the buttons report always matches the player shown.
  if (!player) return;
  playerID = playerId;
  infoAction = std::move(info);
  swapAction = std::move(swap);
  block.Fill(*player, PlayerRatingBlock::Captions::Roster);
  if (labelRosterPosition) labelRosterPosition->SetText(RosterSlotAbbr(playerId));
}

void TeamRosterItem::InfoAction() {
  if (infoAction) infoAction(playerID);
}

void TeamRosterItem::SwapAction() {
  if (swapAction) swapAction(playerID);
}

const sv::MethodTable& TeamRosterItem::Methods() const {
  static const sv::MethodTable table = sv::MethodTable::Of<TeamRosterItem>()
                                           .Add("InfoAction", &TeamRosterItem::InfoAction)
                                           .Add("SwapAction", &TeamRosterItem::SwapAction);
  return table;
}

}  // namespace baseball

#include "baseball/shell/DialogSwapPlayer.h"

#include "baseball/foundation/career/Career.h"
#include "baseball/shell/ShellListRows.h"
#include "baseball/shell/ShellServices.h"
#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"

namespace baseball {
namespace {

using Slot = ERosterPositionType;

}  // namespace

void DialogSwapPlayer::Set(int playerId, SwapCallback callback) {
  id = playerId;
  swapAction = std::move(callback);
  if (player) player->Set(playerId, {});
  if (!table) return;
  table->Clear();
  table->SetScrollY(0);
  AddRosterTitle("SAWP PLAYER");
  const Career career = Career::Current();
  const RosterData* roster = career ? career.team->rosterData.get() : nullptr;
  if (!roster) return;
  for (int candidate : roster->GetListOfPlayerIDsEligibleToSwapIntoThisPlayersRosterSlot(
           roster->GetPosition(playerId), playerId)) {
    AddNewRosterItem(candidate);
  }
}

void DialogSwapPlayer::Swap(int withPlayerId) {
  ShellServices::PlaySound(SoundIds::ButtonClick);
  const Career career = Career::Current();
  RosterData* roster = career ? career.team->rosterData.get() : nullptr;
  if (!roster) return;
  MyTeamData& team = *career.team;
  const Slot pos = roster->GetPosition(id);
  const Slot pos2 = roster->GetPosition(withPlayerId);
  if (pos == Slot::Inactive && pos2 == Slot::Inactive) {
    sv::Debug::LogWarning("DialogSwapPlayer: players " + std::to_string(id) + " and " +
                          std::to_string(withPlayerId) +
                          " are both inactive; the swap is refused");
    return;
  }
  if (pos == Slot::Inactive) {
    team.RemoveInactivePlayer(id);
    roster->SetRosterPositionPlayer(id, pos2);
    team.AddInactivePlayer(withPlayerId);
  } else {
    roster->SetRosterPositionPlayer(withPlayerId, pos);
    if (pos2 == Slot::Inactive) {
      team.RemoveInactivePlayer(withPlayerId);
      team.AddInactivePlayer(id);
    } else {
      roster->SetRosterPositionPlayer(id, pos2);
    }
  }
  ShellServices::Save();
  if (swapAction) swapAction(id, withPlayerId);
  Close();
}

void DialogSwapPlayer::AddRosterTitle(const std::string& title) {
  ShellListRows::AddTitle(table.get(), rosterTitlePrefab, title);
}

void DialogSwapPlayer::AddNewRosterItem(int playerId) {
  sv::GameObject* row = ShellListRows::Add(table.get(), rosterItemPrefab, TableItemId(playerId));
  auto* item = row ? row->GetComponent<PlayerSwapItem>() : nullptr;
  if (!item) return;
  sv::Ref<DialogSwapPlayer> self(this);
  item->Set(playerId, [self](int chosen) {
    if (self) self->Swap(chosen);
  });
}

const sv::MethodTable& DialogSwapPlayer::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<DialogSwapPlayer>().Add("CloseAction", &DialogSwapPlayer::CloseAction);
  return table;
}

}  // namespace baseball

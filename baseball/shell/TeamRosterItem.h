#pragma once
#include <functional>

#include "baseball/foundation/ui/ControlStateController.h"
#include "baseball/shell/PlayerRatingBlock.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui2d/UILabel.h"

namespace baseball {

// One player row of the roster lists: his rating block, his roster slot, two highlights that
// play when a swap brings him in or takes him out, and the info and swap buttons.
class TeamRosterItem : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "TeamRosterItem";
  using PlayerAction = std::function<void(int playerId)>;

  PlayerRatingBlock block;
  sv::Ref<sv::UILabel> labelRosterPosition;
  sv::Ref<ControlStateController> SwapInAnimationController, SwapOutAnimationController;
  PlayerAction infoAction, swapAction;
  int playerID = 0;

  // Shows the player; an id the tables do not hold leaves the row as it was.
  void Set(int playerId, PlayerAction info, PlayerAction swap);
  // The row's two buttons: the stored callback with the row's player, when there is one.
  void InfoAction();
  void SwapAction();

  const sv::MethodTable& Methods() const override;
};

// Replays a row highlight from its start.
void ReplayHighlight(const sv::Ref<ControlStateController>& controller);
// The abbreviation of the player's slot on the career roster ("INA" when he has none).
std::string RosterSlotAbbr(int playerId);

}  // namespace baseball

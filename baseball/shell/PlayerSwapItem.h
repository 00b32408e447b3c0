#pragma once
#include <functional>

#include "baseball/shell/PlayerRatingBlock.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui2d/UILabel.h"

namespace baseball {

// One row of the swap dialog: a player who may take the slot, with his rating block, his
// current slot and the button that chooses him. The dialog's top row shows the player being
// replaced and has no callback.
class PlayerSwapItem : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "PlayerSwapItem";
  using PlayerAction = std::function<void(int playerId)>;

  PlayerRatingBlock block;
  sv::Ref<sv::UILabel> labelRosterPosition;
  sv::Ref<sv::GameObject> buttonChange;
  PlayerAction swapAction;
  int id = 0;

  // An id the tables do not hold leaves the row as it was.
  void Set(int playerID, PlayerAction swap);
  void SwapAction();

  const sv::MethodTable& Methods() const override;
};

}  // namespace baseball

#pragma once
#include <optional>

#include "baseball/foundation/common/ERosterPositionType.h"
#include "baseball/foundation/tables/PlayerData.h"
#include "baseball/foundation/ui/UIDialog.h"
#include "baseball/shell/PlayerRatingBlock.h"

namespace baseball {

// The new-player card after a draft or a free-agent purchase: the player's rating block and
// the roster slot he was placed in. The card stays hidden for a second of frame time, then
// fills and fades in.
class DialogGetPlayer : public UIDialog {
 public:
  static constexpr std::string_view kClassName = "DialogGetPlayer";
  static constexpr float kDelay = 1.0f;

  PlayerRatingBlock block;
  sv::Ref<sv::UILabel> placedPosition;

  // `type` is the slot the player was placed in, Inactive when none.
  void Set(const PlayerData& playerData, ERosterPositionType type);
  void DelaySet(const PlayerData& playerData, ERosterPositionType type);
  // Closes the card, then opens the level-up when it is due.
  void OKAction();
  // A close during the wait shows the card first, so that its dismiss can run.
  void Close() override;
  bool Waiting() const { return waiting_.has_value(); }

  void Update() override;

  const sv::MethodTable& Methods() const override;

 private:
  void Reveal();

  std::optional<float> waiting_;  // frame time left before the card shows
  PlayerData player_;
  ERosterPositionType type_ = ERosterPositionType::Inactive;
};

}  // namespace baseball

#pragma once
#include <string>

#include "baseball/foundation/ui/UIDialog.h"
#include "baseball/shell/PlayerRatingBlock.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"

namespace baseball {

// The player card: the rating block, a pitcher's pitch types and twelve career statistics of
// his role in a grid of three columns.
class DialogPlayerInfo : public UIDialog {
 public:
  static constexpr std::string_view kClassName = "DialogPlayerInfo";
  static constexpr float kCellWidth = 150, kCellHeight = 50;

  PlayerRatingBlock block;
  sv::Ref<sv::UILabel> pitchType;
  sv::Template dataPrefab;
  sv::Ref<sv::Transform> parent;

  // An id the tables do not hold leaves the card empty (logged).
  void Setup(int playerID);
  // Statistic cell `num` (0..11): three columns, rows downwards.
  void AddStatsTeamItem(const std::string& s1, const std::string& s2, int num);
  void CloseAction() { Close(); }

  const sv::MethodTable& Methods() const override;
};

}  // namespace baseball

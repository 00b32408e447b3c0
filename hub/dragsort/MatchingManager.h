#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace hub {

class Grid;

// The drag-sort's row check, at every release of the pointer: three uniform rows show the
// game's next button.
class MatchingManager : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "MatchingManager";
  static constexpr int kRowsToWin = 3;

  std::vector<sv::Ref<Grid>> grids;
  std::vector<bool> checklist;  // by row: every place holds the same as the first
  sv::Ref<sv::GameObject> next;

  void Update() override;
  void GameStatus();
  // The uniform rows, counted up to three.
  int IsGameCompleted() const;
};

}  // namespace hub

#pragma once
#include <string>

#include "hub/ballsort/Layouts.h"
#include "hub/dragsort/CatagoryObject.h"

namespace sv {
class Scene;
class Transform;
}  // namespace sv

namespace hub {

class Grid;

// The colour drag-sort's stand-alone scene: the grid of places seen from above, the level
// the "DragSortLevel" key names, and the game's own next button.
class DragSortScene {
 public:
  static constexpr const char* kName = "Colour Drag Sort";
  // World units between the centres of two neighbouring places.
  static constexpr float kGap = 1.5f;

  static void Build(sv::Scene& scene);
  // The levels: rows from the top, places from the left, 'R', 'G' or 'B' for a piece.
  static const Layouts& Levels();
  // What a layout letter puts in a place.
  static CatagoryObject CategoryOf(char code);

 private:
  static Grid& BuildRow(const std::string& places, float z, sv::Transform& grid,
                        sv::Transform& board);
};

}  // namespace hub

#pragma once
#include <string>

#include "hub/ballsort/Layouts.h"
#include "platform/math/Vector3.h"

namespace sv {
class GameObject;
class Scene;
class Transform;
}  // namespace sv

namespace hub {

class sortingManager;
class SorterManager;

// The row sort's stand-alone scene: rows of slots before the camera, the level the
// "RowSortLevel" key names, the game's own win panel and the way home.
class RowSortScene {
 public:
  static constexpr const char* kName = "Ball Sort Rows";
  // World units between the centres of two slots of a row, and of two rows.
  static constexpr float kSlotGap = 1.0f;
  static constexpr float kRowGap = 1.25f;

  static void Build(sv::Scene& scene);
  // The levels: rows from the top, slots from the left.
  static const Layouts& Levels();

 private:
  static sv::GameObject& BuildRow(const std::string& slots, float y, sv::Transform& rows,
                                  sv::Transform& balls);
  static void BuildBall(char code, sv::Vector3 at, sv::Transform& balls);
  static void BuildPanels(sv::Transform& canvas, sortingManager& game, SorterManager& exit);
};

}  // namespace hub

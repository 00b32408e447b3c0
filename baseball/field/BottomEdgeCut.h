#pragma once
#include <vector>

#include "platform/core/Ref.h"

namespace sv {
class Camera;
class Renderer;
}  // namespace sv

namespace baseball {

class Player;

// While the follow camera trails a play from above, a figure standing just ahead of and below
// it would show only its head on the bottom edge of the view. Such a figure (its head in view,
// its waist below the view) is not drawn until the camera sees it down to the waist again, or
// the follow ends.
class BottomEdgeCut {
 public:
  // Every step of the camera: `following` while it trails the play; the field's figures.
  void Update(const sv::Camera& camera, bool following, const std::vector<Player*>& figures);
  // Draws every figure it hid.
  void ShowAll();

  static bool CutAtTheBottom(const sv::Camera& camera, const Player& figure);

 private:
  struct Hidden {
    sv::Ref<Player> figure;
    std::vector<sv::Ref<sv::Renderer>> parts;
  };
  static void Show(const Hidden& h);
  bool IsHidden(const Player& figure) const;
  void Hide(Player& figure);

  std::vector<Hidden> hidden_;
};

}  // namespace baseball

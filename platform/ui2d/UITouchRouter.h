#pragma once
#include <functional>
#include <map>

#include "platform/core/Ref.h"
#include "platform/input/Input.h"
#include "platform/ui2d/UITouch.h"

namespace sv {

class UICamera;

// Turns each frame's touches into the toolkit's events: press on the hit object, drag start,
// drag steps and drag end for a touch that moved past the threshold, release, click when it
// ends where it began without moving far, drop on what lies under its end; mouse hover too.
class UITouchRouter {
 public:
  // Finds the top-most hit under a screen point, and the camera that saw it (or the top camera
  // when nothing was hit).
  using Raycaster = std::function<GameObject*(Vector2 screen, UICamera** camera)>;

  void Process(const Raycaster& raycast);
  void Clear();

  const UITouch* currentTouch() const { return current_; }
  UICamera* lastCamera() const { return lastCamera_.get(); }
  Vector2 lastPosition() const { return lastPosition_; }
  GameObject* hovered() const { return hovered_.get(); }
  // A touch that went down on a hit area is held, or ended this frame.
  bool overUI() const { return overUI_; }

 private:
  void Began(const Touch& touch, const Raycaster& raycast);
  void Moved(UITouch& record, const Touch& touch);
  void Ended(UITouch& record, const Touch& touch, const Raycaster& raycast);
  void Hover(const Raycaster& raycast);
  void Enter(UITouch& record);

  std::map<int, UITouch> touches_;
  const UITouch* current_ = nullptr;
  Ref<UICamera> lastCamera_;
  Vector2 lastPosition_;
  Ref<GameObject> hovered_;
  Vector2 lastMouse_;
  bool overUI_ = false;
};

}  // namespace sv

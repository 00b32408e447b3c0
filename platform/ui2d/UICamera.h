#pragma once
#include "platform/core/Component.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/ui2d/UITouch.h"

namespace sv {

class UIRoot;

// The orthographic camera of a 2D root: it sees `orthographicSize` world units above and below
// its position (the width follows the screen's aspect), converts between screen pixels and
// world points, and reports the touches on its root's hit areas. Roots with a higher camera
// depth are drawn later (the depth is their sort key among all screen drawing) and take touches
// first.
class UICamera : public Component {
 public:
  static constexpr std::string_view kClassName = "UICamera";
  int depth = 0;
  float orthographicSize = 1;

  // Pixels that a touch must move before it drags, and beyond which it is no longer a click.
  static inline float dragThreshold = 8;
  static inline float clickThreshold = 40;

  UIRoot* root() const;
  Vector3 ScreenToWorldPoint(Vector2 screen) const;
  Vector2 WorldToScreenPoint(const Vector3& world) const;
  // World points to screen pixels (z kept), for converting many points at once.
  Matrix4x4 worldToScreenMatrix() const;
  // What the camera sees, in world units.
  Rect worldView() const;
  // The top-most enabled hit area of this camera's root under a screen point, or null.
  GameObject* Hit(Vector2 screen) const;

  // The camera of the root above an object, or null.
  static UICamera* Find(const GameObject& object);
  // The top-most hit under a screen point over all UI cameras; the camera that saw it goes to
  // `camera` when given.
  static GameObject* Raycast(Vector2 screen, UICamera** camera = nullptr);

  // The touch whose event is being delivered (null outside event delivery), its id (-1
  // outside), and the UI camera that reported it.
  static const UITouch* currentTouch();
  static int currentTouchID();
  static UICamera* currentCamera();
  // The screen position of the last touch seen, and that point in world space by the camera
  // that reported the touch.
  static Vector2 lastTouchPosition();
  static Vector3 lastWorldPosition();
  // The object under the mouse, or null.
  static GameObject* hoveredObject();
  // Whether a touch that went down on a hit area is still held (or ended this frame).
  static bool isOverUI();
};

}  // namespace sv

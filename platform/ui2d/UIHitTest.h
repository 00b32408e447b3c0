#pragma once
#include "platform/math/Vector3.h"

namespace sv {

class GameObject;
class UIRoot;

// Finds what a world point touches on a root: among the enabled hit areas that hold the point
// and lie inside their panels' clip rectangles, the one whose widget is drawn last.
class UIHitTest {
 public:
  static GameObject* TopMost(const UIRoot& root, const Vector3& worldPoint);
};

}  // namespace sv

#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/ui2d/UIPivot.h"

namespace sv {

// Places its object on a side or corner of the screen (what the UI camera sees) or of a
// container (a widget, or a clipping panel's rectangle). The point is moved by
// `relativeOffset` (fractions of the container's size) and `pixelOffset` (UI units). A
// run-once anchor places its object in its first update and then disables itself; it runs
// again when the screen size changes.
class UIAnchor : public Component {
 public:
  static constexpr std::string_view kClassName = "UIAnchor";
  UIPivot side = UIPivot::Center;
  Ref<GameObject> container;
  Vector2 relativeOffset;
  Vector2 pixelOffset;
  bool runOnlyOnce = true;

  void Start() override { started_ = true; }
  // Places the object, then disables the anchor when it runs only once.
  void Update() override;
  // Places the object now; the enabled flag stays as it is.
  void Run();
  void ScreenSizeChanged();

 private:
  // The container's rectangle in world units.
  Rect ContainerRect() const;

  bool started_ = false;
};

}  // namespace sv

#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/ui/CanvasItem.h"
#include "platform/ui/ScreenFrame.h"

namespace sv {

class GameObject;
class RectTransform;

enum class RenderMode {
  ScreenSpaceOverlay,  // covers the screen, over the 3D scene; one unit is a pixel times the scale
  WorldSpace,          // a rectangle in the 3D scene, seen (and hit) through the main camera
};

// The root of a tree of UI elements. An overlay canvas places itself over the whole screen
// each frame (its Transform sits at the screen's centre, scaled by its CanvasScaler), so world
// positions below it are screen pixels. Canvases with a higher sorting order lie on top; a
// canvas inside another one is part of that one.
class Canvas : public Component {
 public:
  static constexpr std::string_view kClassName = "Canvas";
  // A new root object carrying a RectTransform and a Canvas.
  static Canvas& Create(std::string name, RenderMode mode = RenderMode::ScreenSpaceOverlay);

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;

  RectTransform& rectTransform() const;
  // The CanvasScaler's factor for the current screen; 1 without a scaler.
  float scaleFactor() const;
  bool isRootCanvas() const;
  // The outermost canvas this one belongs to.
  Canvas& rootCanvas() const;

  // Fits an overlay canvas to the screen and arranges the layout groups below.
  void Refresh();
  // The elements in drawing order (parents before children, siblings in order).
  std::vector<CanvasItem> Items();

  // Where `element` (an element of this canvas) lies on the screen; none for a world-space
  // canvas without a main camera, or behind it.
  std::optional<ScreenFrame> FrameOf(RectTransform& element) const;
  // The point of `element`'s plane under a screen point, in its local space.
  std::optional<Vector2> ScreenToLocal(RectTransform& element, Vector2 screen) const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::optional<Vector2> WorldToScreen(const Vector3& world) const;
  void Collect(GameObject& object, CanvasItem branch, std::vector<CanvasItem>& out);
};

}  // namespace sv

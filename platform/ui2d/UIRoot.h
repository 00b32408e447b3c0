#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"

namespace sv {

class UICamera;

// The top of a 2D screen. Its scale makes one local unit one UI unit: a fixed-size root shows
// `manualHeight` units from the bottom to the top of the screen whatever its pixel height (the
// width follows the screen's aspect); a pixel-perfect root shows one unit per pixel. Its UI
// camera, on a child, sees two world units from bottom to top.
class UIRoot : public Component {
 public:
  static constexpr std::string_view kClassName = "UIRoot";
  enum class Scaling { PixelPerfect, FixedSize };

  Scaling scalingStyle = Scaling::FixedSize;
  int manualHeight = 480;

  // A root object with a "Camera" child carrying the UI camera.
  static UIRoot* Create(std::string name = "UI Root", int manualHeight = 480);
  // The root above (or on) an object, or null.
  static UIRoot* Of(const GameObject& object);

  // UI units from the bottom of the screen to the top.
  int activeHeight() const;
  // UI units per screen pixel.
  float pixelSizeAdjustment() const;
  // The whole screen in UI units.
  Vector2 virtualScreenSize() const;
  // The first enabled UI camera below the root, or null.
  UICamera* uiCamera() const;
  // Applies the scale for the current screen size (the UI system does it every frame).
  void UpdateScale();

  void Awake() override { UpdateScale(); }
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace sv

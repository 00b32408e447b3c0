#pragma once
#include "platform/core/Component.h"
#include "platform/math/Vector2.h"

namespace sv {

// How big one canvas unit is on the screen: a constant factor, or a factor that fits a
// reference resolution to the screen by its width, its height or a blend of the two.
class CanvasScaler : public Component {
 public:
  static constexpr std::string_view kClassName = "CanvasScaler";
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1.0f;
  Vector2 referenceResolution{800.0f, 600.0f};
  // 0 matches the width, 1 the height; in between the factors blend on a log scale, so a
  // screen twice as wide and half as high keeps the factor 1 at 0.5.
  float matchWidthOrHeight = 0.0f;

  float ScaleFor(Vector2 screen) const;
};

}  // namespace sv

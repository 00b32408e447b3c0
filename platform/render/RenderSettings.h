#pragma once
#include "platform/math/Color.h"

namespace sv {

enum class FogMode { Linear, Exponential, ExponentialSquared };

// The scene-wide look: ambient light and fog. Each scene starts from these defaults (the
// drawing system resets them when a scene unloads); a scene builder changes them through
// RenderSettings::Active().
struct RenderSettings {
  Color ambientLight{0.35f, 0.35f, 0.38f, 1.0f};
  bool fog = false;
  Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  FogMode fogMode = FogMode::ExponentialSquared;
  float fogDensity = 0.01f;
  float fogStartDistance = 0.0f;
  float fogEndDistance = 300.0f;

  // Fraction of the surface colour left at this distance from the camera (1 without fog).
  float Visibility(float distance) const;

  // The running application's settings (a process-wide set when none runs).
  static RenderSettings& Active();
};

}  // namespace sv

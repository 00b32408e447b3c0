#pragma once

namespace sv {
class Camera;
}

namespace bowling {

// Camera presets of the bowling scenes for the two small phone screens.
class CameraAdjust {
 public:
  static bool around(float a, float b);
  // On a 320 x 480 or a 240 x 320 screen the camera moves to the small screens' view; on any
  // other screen it stays where the scene put it.
  static void adjustCameraPosition(sv::Camera& cam);
};

}  // namespace bowling

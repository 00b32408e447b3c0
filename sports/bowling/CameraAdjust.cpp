/*
 * Compares the screen with two small sizes and, on a match, overwrites the camera's position and
 * rotation. Both share one position and differ only in pitch.
 */
#include "sports/bowling/CameraAdjust.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace bowling {
namespace {

bool ScreenIs(float width, float height) {
  return CameraAdjust::around(static_cast<float>(sv::Screen::width()), width) &&
         CameraAdjust::around(static_cast<float>(sv::Screen::height()), height);
}

}  // namespace

// The tolerance is under one pixel, so whole-number sizes have to match exactly, and a screen
// turned to 480 x 320 matches neither preset.
bool CameraAdjust::around(float a, float b) { return std::abs(a - b) < 0.2f; }

void CameraAdjust::adjustCameraPosition(sv::Camera& cam) {
  float pitch = 0;
  if (ScreenIs(320, 480)) pitch = 16.6f;
  else if (ScreenIs(240, 320)) pitch = 17.5f;
  else return;
  cam.transform()->SetPosition({-0.04f, 0.98f, 3.3f});
  cam.transform()->SetEulerAngles({pitch, 180, 0});
}

}  // namespace bowling

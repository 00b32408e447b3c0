/*
 * Chooses anew on each update whether the canvas scaler matches width or height.
 */
#include "hub/ReferenceFit.h"

#include "platform/core/Screen.h"
#include "platform/ui/CanvasScaler.h"

namespace hub {

void ReferenceFit::Update() {
  if (auto* scaler = GetComponent<sv::CanvasScaler>()) Fit(*scaler);
}

void ReferenceFit::Fit(sv::CanvasScaler& scaler) {
  const sv::Vector2 reference = scaler.referenceResolution;
  // Compares the two aspect ratios by cross-multiplying, which avoids dividing by a zero height.
  const bool narrower = sv::Screen::width() * reference.y < sv::Screen::height() * reference.x;
  scaler.matchWidthOrHeight = narrower ? 0.0f : 1.0f;
}

}  // namespace hub

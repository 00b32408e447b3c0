/*
 * Scales the size by the ratio of screen to layout and moves the result to the top. On a 960 x
 * 1600 screen, a 480 x 100 background becomes 960 x 200 at y 1400.
 */
#include "sports/bowling/BackgroundScale.h"

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/ui/RectTransform.h"
#include "sports/bowling/ScreenDensity.h"

namespace bowling {

void BackgroundScale::Start() {
  auto& inset = sv::RectTransform::Of(*gameObject());
  const float width = static_cast<float>(sv::Screen::width());
  const float height = static_cast<float>(sv::Screen::height());
  const sv::Vector2 size = inset.sizeDelta();
  const float shownHeight = size.y * height / ScreenDensity::kLayoutHeight;
  inset.SetAnchoredPosition({0, height - shownHeight});
  inset.SetSizeDelta({size.x * width / ScreenDensity::kLayoutWidth, shownHeight});
}

}  // namespace bowling

/*
 * Rescales the rectangle once, at start, with a separate factor for each axis, so the picture's
 * proportions can change.
 */
#include "sports/bowling/ImageScale.h"

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/ui/RectTransform.h"
#include "sports/bowling/ScreenDensity.h"

namespace bowling {

void ImageScale::Start() {
  auto& inset = sv::RectTransform::Of(*gameObject());
  const sv::Vector2 scale{sv::Screen::width() / ScreenDensity::kLayoutWidth,
                          sv::Screen::height() / ScreenDensity::kLayoutHeight};
  const sv::Vector2 at = inset.anchoredPosition();
  const sv::Vector2 size = inset.sizeDelta();
  // The results replace their own inputs, so a second run would scale again. At 960 x 1600, (100,
  // 200) becomes (200, 400).
  inset.SetAnchoredPosition({at.x * scale.x, at.y * scale.y});
  inset.SetSizeDelta({size.x * scale.x, size.y * scale.y});
}

}  // namespace bowling

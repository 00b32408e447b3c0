/*
 * On waking, picks one of two picture paths by the screen's density class and sizes its rectangle
 * to the screen in pixels. It only stores the path and loads no picture itself.
 */
#include "sports/bowling/HelpWordScale.h"

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/ui/RectTransform.h"
#include "sports/bowling/ScreenDensity.h"

namespace bowling {

void HelpWordScale::Awake() {
  const int density = ScreenDensity::of(sv::Screen::width(), sv::Screen::height());
  picture = density == ScreenDensity::HDPI ? kLarge : kSmall;
  auto& inset = sv::RectTransform::Of(*gameObject());
  inset.SetAnchoredPosition({0, 0});
  inset.SetSizeDelta({static_cast<float>(sv::Screen::width()), static_cast<float>(sv::Screen::height())});
}

}  // namespace bowling

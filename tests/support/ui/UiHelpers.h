#pragma once
#include <optional>
#include <string_view>

#include "platform/math/Vector2.h"
#include "tests/support/TestApp.h"

namespace sv {
class GameObject;
}

namespace sv::test {

// Canvas UI in scene tests, through the same taps a player makes.
class UiHelpers {
 public:
  // The screen point at the centre of a UI element's rectangle; none outside a shown canvas.
  static std::optional<Vector2> ScreenCenter(GameObject& element);
  // Taps the centre of the active object of that name, so whatever lies on top there (a panel
  // above the button) takes the tap, as on the device. False when there is no such element.
  static bool PressButton(TestApp& app, std::string_view objectName);
};

}  // namespace sv::test

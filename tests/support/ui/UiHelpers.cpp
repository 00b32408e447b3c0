/*
 * Turns a UI element into a screen point through its canvas and taps there with TestApp's pointer
 * input, so a button press runs the app's frames.
 */
#include "tests/support/ui/UiHelpers.h"

#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace sv::test {

std::optional<Vector2> UiHelpers::ScreenCenter(GameObject& element) {
  auto* rect = element.GetComponent<RectTransform>();
  auto* canvas = element.GetComponentInParent<Canvas>();
  if (!rect || !canvas) return std::nullopt;
  // Refreshed before FrameOf, so the frame is read from an updated canvas.
  canvas->rootCanvas().Refresh();
  const auto frame = canvas->FrameOf(*rect);
  if (!frame) return std::nullopt;
  return frame->ToScreen(rect->rect().center());
}

bool UiHelpers::PressButton(TestApp& app, std::string_view objectName) {
  GameObject* element = GameObject::Find(objectName);
  // A missing object and one without a centre end alike: an error is logged and no frame runs.
  const auto center = element ? ScreenCenter(*element) : std::nullopt;
  if (!center) {
    Debug::LogError("PressButton: no shown UI element named " + std::string(objectName));
    return false;
  }
  app.Tap(*center);
  return true;
}

}  // namespace sv::test

/*
 * Builds a 2D root with its camera and converts between screen pixels and UI units. The scale, the
 * pixel ratio and the virtual size all derive from activeHeight(), so they agree with each other.
 * The root is registered with the UI system while it is enabled.
 */
#include "platform/ui2d/UIRoot.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/ui2d/UICamera.h"
#include "platform/ui2d/UIToolkitSystem.h"

namespace sv {

UIRoot* UIRoot::Create(std::string name, int manualHeight) {
  GameObject* go = GameObject::Create(std::move(name));
  auto* root = go->AddComponent<UIRoot>();
  root->manualHeight = manualHeight;
  root->UpdateScale();
  GameObject::Create("Camera", go->transform())->AddComponent<UICamera>();
  return root;
}

UIRoot* UIRoot::Of(const GameObject& object) { return object.GetComponentInParent<UIRoot>(true); }

int UIRoot::activeHeight() const {
  if (scalingStyle == Scaling::PixelPerfect) return std::max(1, Screen::height());
  return std::max(1, manualHeight);
}

float UIRoot::pixelSizeAdjustment() const {
  // With 480 units on a 960 pixel high screen this is 0.5, so a width of 1280 pixels becomes 640
  // units.
  return float(activeHeight()) / float(std::max(1, Screen::height()));
}

Vector2 UIRoot::virtualScreenSize() const {
  return {Screen::width() * pixelSizeAdjustment(), float(activeHeight())};
}

UICamera* UIRoot::uiCamera() const {
  for (UICamera* camera : gameObject()->GetComponentsInChildren<UICamera>()) {
    if (camera->isActiveAndEnabled()) return camera;
  }
  return nullptr;
}

void UIRoot::UpdateScale() {
  const float s = 2.0f / float(activeHeight());
  transform()->SetLocalScale({s, s, s});
}

void UIRoot::OnEnable() { UIToolkitSystem::Get().Register(*this); }
void UIRoot::OnDisable() { UIToolkitSystem::Get().Unregister(*this); }

}  // namespace sv

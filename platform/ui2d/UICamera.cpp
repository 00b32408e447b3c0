/*
 * Converts between screen pixels and world units for an orthographic camera and finds the widget
 * under a point. The conversions share the camera's position, orthographicSize and the screen's
 * aspect. The static queries read the current touch and hover state from the toolkit's event
 * object.
 */
#include "platform/ui2d/UICamera.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/ui2d/UIHitTest.h"
#include "platform/ui2d/UIRoot.h"
#include "platform/ui2d/UIToolkitSystem.h"

namespace sv {
namespace {

float Aspect() {
  // Sizes below 1 count as 1, which avoids a division by zero.
  return float(std::max(1, Screen::width())) / float(std::max(1, Screen::height()));
}

}  // namespace

UIRoot* UICamera::root() const { return UIRoot::Of(*gameObject()); }

Vector3 UICamera::ScreenToWorldPoint(Vector2 screen) const {
  const Vector3 eye = transform()->position();
  const float halfH = orthographicSize;
  const float halfW = halfH * Aspect();
  // Maps 0..width to -1..1 and then to half the view. On an 800 x 600 screen with orthographicSize
  // 300 and the eye at 0, halfW is 400, so pixel x 600 becomes 0.5 * 400 = 200.
  return {eye.x + (screen.x / std::max(1, Screen::width()) * 2 - 1) * halfW,
          eye.y + (screen.y / std::max(1, Screen::height()) * 2 - 1) * halfH, eye.z};
}

Vector2 UICamera::WorldToScreenPoint(const Vector3& world) const {
  return worldToScreenMatrix().MultiplyPoint3x4(world);
}

Matrix4x4 UICamera::worldToScreenMatrix() const {
  const Vector3 eye = transform()->position();
  const float halfW = Screen::width() * 0.5f, halfH = Screen::height() * 0.5f;
  const Vector3 scale{halfW / (orthographicSize * Aspect()), halfH / orthographicSize, 1};
  // Applied from right to left: the eye moves to the origin, units become pixels, and the origin
  // shifts to the middle of the screen. In the same example x 200 goes back to 200 * 1 + 400 =
  // 600.
  return Matrix4x4::Translate({halfW, halfH, 0}) * Matrix4x4::Scale(scale) *
         Matrix4x4::Translate(-eye);
}

Rect UICamera::worldView() const {
  const Vector3 eye = transform()->position();
  const float halfH = orthographicSize;
  const float halfW = halfH * Aspect();
  // orthographicSize is half the height, so 300 sees 600 units from bottom to top.
  return {eye.x - halfW, eye.y - halfH, halfW * 2, halfH * 2};
}

GameObject* UICamera::Hit(Vector2 screen) const {
  UIRoot* r = root();
  // Tests only the widgets under this camera's root; without a root nothing is hit.
  return r ? UIHitTest::TopMost(*r, ScreenToWorldPoint(screen)) : nullptr;
}

UICamera* UICamera::Find(const GameObject& object) {
  UIRoot* r = UIRoot::Of(object);
  return r ? r->uiCamera() : nullptr;
}

GameObject* UICamera::Raycast(Vector2 screen, UICamera** camera) {
  return UIToolkitSystem::Get().Raycast(screen, camera);
}

const UITouch* UICamera::currentTouch() { return UIToolkitSystem::Get().events().currentTouch(); }
int UICamera::currentTouchID() {
  const UITouch* touch = currentTouch();
  // -1 means that no touch is being handled.
  return touch ? touch->id : -1;
}
UICamera* UICamera::currentCamera() {
  const UITouch* touch = currentTouch();
  // During a touch its own camera counts, even when that is null; otherwise the last one used.
  return touch ? touch->camera.get() : UIToolkitSystem::Get().events().lastCamera();
}
Vector2 UICamera::lastTouchPosition() { return UIToolkitSystem::Get().events().lastPosition(); }
Vector3 UICamera::lastWorldPosition() {
  UICamera* camera = currentCamera();
  // Without a camera the result is the default vector, which callers can't tell from a real point
  // there.
  return camera ? camera->ScreenToWorldPoint(lastTouchPosition()) : Vector3();
}
GameObject* UICamera::hoveredObject() { return UIToolkitSystem::Get().events().hovered(); }
bool UICamera::isOverUI() { return UIToolkitSystem::Get().events().overUI(); }

}  // namespace sv

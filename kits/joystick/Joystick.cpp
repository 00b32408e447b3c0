/*
 * Turns one touch into stick offsets. A press records the touch's id and opens the stick, drags
 * with that id pass through MoveThumb, which clamps the thumb and raises the move event, and the
 * matching release parks the stick and raises a zero stop. The two events are static, so each
 * joystick keeps the owners it subscribed and takes them off again when it is destroyed.
 */
#include "kits/joystick/Joystick.h"

#include <algorithm>
#include <cmath>

#include "baseball/foundation/ui/GlobalScrInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui2d/UICamera.h"
#include "platform/ui2d/UISprite.h"
#include "platform/ui2d/UIWidget.h"

namespace kits {

using baseball::GlobalScrInfo;
using sv::Vector3;

void Joystick::Listen(const sv::Object* owner, std::function<void(Vector3)> move,
                      std::function<void(Vector3)> stop) {
  onJoystickMove.Subscribe(owner, std::move(move));
  onJoystickStop.Subscribe(owner, std::move(stop));
  listeners.push_back(owner);
}

void Joystick::Awake() {
  myTrans = transform();
  if (!uiCamera) uiCamera = sv::UICamera::Find(*gameObject());
  HideJoyStick();
}

void Joystick::OnDestroy() {
  for (const sv::Object* owner : listeners) {
    onJoystickMove.Unsubscribe(owner);
    onJoystickStop.Unsubscribe(owner);
  }
  listeners.clear();
}

void Joystick::HideJoyStick() {
  if (!widget) return;
  widget->SetAlpha(0.01f);
  // The parked size follows the screen: with a fit of 1 the width is 800 / 3 cut to 266, and the
  // widget sits at local (-266, -120).
  const int width = static_cast<int>(GlobalScrInfo::screenWidthFit() * 800 / 3);
  widget->SetDimensions(width, 240);
  widget->transform()->SetLocalPosition(Vector3(static_cast<float>(-width), -120, 0));
}

void Joystick::OnPress(bool pressed) {
  const sv::UITouch* touch = sv::UICamera::currentTouch();
  if (!touch) return;
  // A second finger is ignored while the first holds the stick, because onPressed is already set.
  if (pressed && !onPressed) {
    onPressed = true;
    touchID = touch->id;
    ShowJoyStick(Vector3(touch->position.x, touch->position.y, 0));
  } else if (!pressed && onPressed && touch->id == touchID) {
    // The state is cleared before the stop event goes out, so a handler that looks at this
    // joystick finds it released.
    onPressed = false;
    touchID = -1;
    HideJoyStick();
    onJoystickStop.Raise(Vector3::zero());
  }
}

void Joystick::OnDrag(sv::Vector2) {
  if (onPressed && sv::UICamera::currentTouchID() == touchID) MoveThumb();
}

// Looks at what lies under the pointer, as the game's own taps do; the kit uses no result.
void Joystick::OnClick() {
  sv::Camera* camera = sv::Camera::main();
  if (!camera) return;
  sv::RaycastHit hit;
  sv::Physics::Raycast(camera->ScreenPointToRay(sv::UICamera::lastTouchPosition()), hit, 100,
                       (1 << 10) | (1 << 19));
}

void Joystick::ShowJoyStick(const Vector3& screen) {
  if (!widget || !uiCamera) return;
  widget->SetDimensions(2 * radius, 2 * radius);
  const float r = radius / GlobalScrInfo::pixelAdjust();
  const float x = std::max(screen.x, r);
  // Keeps the whole stick on screen by holding its centre r away from the left, bottom and top
  // edges. With radius 64 and a pixelAdjust of 1, a press at (20, 30) opens the stick at (64, 64).
  const float y = std::min(std::max(screen.y, r), sv::Screen::height() - r);
  const Vector3 world = uiCamera->ScreenToWorldPoint({x, y});
  sv::Transform* parent = widget->transform()->parent();
  const Vector3 local = parent ? parent->InverseTransformPoint(world) : world;
  widget->transform()->SetLocalPosition(Vector3(local.x, local.y, screen.z));
  // The press itself already raises a move event here, before any drag.
  MoveThumb();
  widget->SetAlpha(1);
}

void Joystick::MoveThumb() {
  const sv::UITouch* touch = sv::UICamera::currentTouch();
  sv::UICamera* camera = sv::UICamera::currentCamera();
  if (!touch || !camera || !myTrans) return;
  Vector3 v = myTrans->InverseTransformPoint(camera->ScreenToWorldPoint(touch->position));
  v.z = 0;
  // z is dropped first so that only the offset in the stick's plane counts. With radius 64, an
  // offset of (96, 128) has length 160 and becomes (38.4, 51.2): same direction, cut to the rim.
  if (v.magnitude() > radius) v = v.normalized() * static_cast<float>(radius);
  if (thumb) thumb->transform()->SetLocalPosition(v);
  onJoystickMove.Raise(v);
}

}  // namespace kits

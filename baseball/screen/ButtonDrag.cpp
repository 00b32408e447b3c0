/*
 * Turns the last touch position from world space into the pad's own coordinates and passes x and y
 * on as the aim, at press, at each drag and at release.
 */
#include "baseball/screen/ButtonDrag.h"

#include "baseball/screen/DialogParts.h"
#include "baseball/screen/UIPlaying.h"
#include "platform/ui2d/UICamera.h"

namespace baseball {

void ButtonDrag::Follow() {
  if (!screen) return;
  const sv::Vector3 local = transform()->InverseTransformPoint(sv::UICamera::lastWorldPosition());
  screen->AimAt({local.x, local.y});
}

void ButtonDrag::OnPress(bool pressed) {
  if (pressed && screen) SetShown(screen->dialogGame.tutorialsPlaceHand, false);
  // Follow runs on release too, and before the timing choice, so the choice opens with the aim at
  // the finger's last place.
  Follow();
  if (!pressed && screen) screen->ShowChoiceTiming();
}

void ButtonDrag::OnDrag(sv::Vector2) { Follow(); }

}  // namespace baseball

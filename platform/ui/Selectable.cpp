/*
 * Tracks pointer and selection flags, ranks them into one state and tints the target graphic to
 * match. The handlers change a flag and refresh the tint at once; the per-frame refresh catches
 * changes that send no event here, such as a canvas group above being switched off. Subclasses use
 * TakesClick to refuse presses that began too early.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

namespace sv {

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool interactable) {
  interactable_ = interactable;
  RefreshTint();
}

bool Selectable::IsInteractable() const {
  if (!interactable_) return false;
  // The walk starts at this object and goes to the root; one enabled group that is not
  // interactable is enough to block it, while disabled groups are ignored.
  for (const Transform* t = transform(); t; t = t->parent()) {
    for (const CanvasGroup* group : t->gameObject()->GetComponents<CanvasGroup>()) {
      if (group->enabled() && !group->interactable) return false;
    }
  }
  return true;
}

Selectable::State Selectable::state() const {
  if (!IsInteractable()) return State::Disabled;
  // The order is the priority. A press dragged off the element stops counting as Pressed and falls
  // back to Selected or Normal, and returns to Pressed if the pointer comes back still held.
  if (pointerDown_ && pointerInside_) return State::Pressed;
  if (selected_) return State::Selected;
  return pointerInside_ ? State::Highlighted : State::Normal;
}

void Selectable::RefreshTint() {
  Graphic* graphic = targetGraphic.get();
  if (!graphic) return;
  switch (state()) {
    case State::Normal: graphic->SetTint(colors.normal); break;
    case State::Highlighted: graphic->SetTint(colors.highlighted); break;
    case State::Pressed: graphic->SetTint(colors.pressed); break;
    case State::Selected: graphic->SetTint(colors.selected); break;
    case State::Disabled: graphic->SetTint(colors.disabled); break;
  }
}

void Selectable::OnEnable() {
  shownFrame_ = Time::frameCount();
  RefreshTint();
}

bool Selectable::TakesClick(const PointerEventData& data) const {
  // The comparison is strict: an element enabled in frame 100 refuses a press from frame 100 and
  // takes one from frame 101.
  return isActiveAndEnabled() && IsInteractable() && data.pressFrame > shownFrame_;
}

void Selectable::OnDisable() {
  // Cleared so that an element enabled again does not start out pressed, highlighted or selected.
  pointerDown_ = pointerInside_ = selected_ = false;
  if (Graphic* graphic = targetGraphic.get()) graphic->SetTint(Color::white());
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  pointerDown_ = true;
  if (EventSystem* events = EventSystem::Current()) events->SetSelectedGameObject(gameObject());
  RefreshTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
  pointerDown_ = false;
  RefreshTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  // Recorded even while not interactable, so the highlight is right as soon as the element can be
  // used again.
  pointerInside_ = true;
  RefreshTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  RefreshTint();
}

void Selectable::OnSelect(PointerEventData&) {
  selected_ = true;
  RefreshTint();
}

void Selectable::OnDeselect(PointerEventData&) {
  selected_ = false;
  RefreshTint();
}

}  // namespace sv

/*
 * Looks up the button when the object wakes and turns each press or release into the matching
 * listener call; the enabled check applies to releases too.
 */
#include "baseball/foundation/ui/ButtonPressListener.h"

#include "platform/ui2d/UIButton.h"

namespace baseball {

void ButtonPressListener::Awake() { button = GetComponent<sv::UIButton>(); }

void ButtonPressListener::OnPress(bool pressed) {
  if (!button || !button->isEnabled()) return;
  OnButtonPressListener* listener = buttonPressListener.get();
  if (!listener) return;
  if (pressed)
    listener->OnButtonPressDown(buttonId);
  else
    listener->OnButtonPressUp(buttonId);
}

}  // namespace baseball

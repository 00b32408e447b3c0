/*
 * Looks up the button when the object wakes, and checks at each click that it is enabled and the
 * listener still exists.
 */
#include "baseball/foundation/ui/ButtonClickListener.h"

#include "platform/ui2d/UIButton.h"

namespace baseball {

void ButtonClickListener::Awake() { button = GetComponent<sv::UIButton>(); }

void ButtonClickListener::OnClick() {
  if (!button || !button->isEnabled()) return;
  if (OnButtonClickListener* listener = buttonClickListener.get())
    listener->OnButtonClick(buttonId);
}

}  // namespace baseball

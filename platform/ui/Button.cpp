#include "platform/ui/Button.h"

namespace sv {

void Button::OnPointerClick(PointerEventData&) {
  if (isActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

}  // namespace sv

/*
 * Runs the click event's listeners for a pointer click that TakesClick accepts.
 */
#include "platform/ui/Button.h"

namespace sv {

void Button::OnPointerClick(PointerEventData& data) {
  if (TakesClick(data)) onClick.Invoke();
}

}  // namespace sv

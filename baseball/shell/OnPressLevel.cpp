/*
 * Passes a press on to the panel's script and switches the panel off on release.
 */
#include "baseball/shell/OnPressLevel.h"

#include "platform/core/GameObject.h"

namespace baseball {

void OnPressLevel::OnPress(bool pressed) {
  if (pressed) {
    if (script) script->Set();
  } else {
    Hide();
  }
}

void OnPressLevel::Hide() {
  if (level) level->SetActive(false);
}

}  // namespace baseball

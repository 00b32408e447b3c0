/*
 * Shows or hides the tuning panel when F1 goes down; Toggle is also listed in the method table, so
 * it can be called by name.
 */
#include "sports/soccer/TuningPanel.h"

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"

namespace soccer {

void TuningPanel::Update() {
  if (sv::Input::GetKeyDown(sv::KeyCode::F1)) Toggle();
}

void TuningPanel::Toggle() {
  if (panel) panel->SetActive(!panel->activeSelf());
}

const sv::MethodTable& TuningPanel::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<TuningPanel>().Add("Toggle", &TuningPanel::Toggle);
  return table;
}

}  // namespace soccer

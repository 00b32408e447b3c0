/*
 * Keeps a toggle's state, its check mark and its group in step. Clicks and SetIsOn both end in
 * Set, which may refuse a change.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"

namespace sv {

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.get()) old->Unregister(*this);
  group_ = group;
  if (group) {
    group->Register(*this);
    // Joining while on turns the other members off.
    if (isOn_) group->NotifyToggleOn(*this, true);
  }
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ShowGraphic();
}

void Toggle::OnPointerClick(PointerEventData& data) {
  if (TakesClick(data)) SetIsOn(!isOn_);
}

void Toggle::Set(bool on, bool notify) {
  ToggleGroup* group = group_.get();
  // The last toggle on in a group that may not be empty stays on.
  if (!on && isOn_ && group && !group->allowSwitchOff && group->ActiveToggles().size() == 1) return;
  if (on == isOn_) return;
  // The state changes before the group and the listeners hear of it; the others' off events come
  // before this toggle's own.
  isOn_ = on;
  ShowGraphic();
  if (on && group) group->NotifyToggleOn(*this, notify);
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
  if (Graphic* mark = graphic.get()) mark->SetEnabled(isOn_);
}

}  // namespace sv

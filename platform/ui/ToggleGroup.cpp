/*
 * Holds the member toggles by Ref and turns the others off when one reports that it went on.
 * Toggles add and remove themselves through Toggle::SetGroup.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/Toggle.h"

namespace sv {

std::vector<Toggle*> ToggleGroup::Members() const {
  std::vector<Toggle*> members;
  for (const Ref<Toggle>& t : toggles_) {
    if (t) members.push_back(t.get());
  }
  return members;
}

void ToggleGroup::Register(Toggle& toggle) {
  if (std::none_of(toggles_.begin(), toggles_.end(), [&](const Ref<Toggle>& t) { return t == &toggle; })) {
    toggles_.emplace_back(toggle);
  }
}

void ToggleGroup::Unregister(Toggle& toggle) {
  // Refs whose toggle is gone are dropped along the way.
  std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t == &toggle; });
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on = Members();
  std::erase_if(on, [](const Toggle* t) { return !t->isOn(); });
  return on;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
  // Members returns a separate list, so a listener that changes the membership doesn't disturb
  // this loop.
  for (Toggle* other : Members()) {
    if (other == &toggle || !other->isOn()) continue;
    other->isOn_ = false;
    other->ShowGraphic();
    if (notify) other->onValueChanged.Invoke(false);
  }
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  const bool allowed = allowSwitchOff;
  // Set would otherwise refuse to turn the last active toggle off.
  allowSwitchOff = true;
  for (Toggle* t : Members()) t->Set(false, notify);
  allowSwitchOff = allowed;
}

void ToggleGroup::Start() {
  const auto members = Members();
  // The first member is the earliest registered one still alive.
  if (!allowSwitchOff && !members.empty() && !AnyTogglesOn()) members.front()->SetIsOn(true);
}

}  // namespace sv

/*
 * Repoints the event forwarders under one object at a single target; whatever target a forwarder
 * had is overwritten.
 */
#include "baseball/shell/ShellMenu.h"

#include "platform/core/GameObject.h"
#include "platform/ui2d/UIForwardEvents.h"

namespace baseball {

void ShellMenu::SetForwardEventsTarget(sv::GameObject& item, sv::GameObject* target) {
  for (sv::UIForwardEvents* forward : item.GetComponentsInChildren<sv::UIForwardEvents>(true)) {
    forward->target = target;
  }
}

}  // namespace baseball

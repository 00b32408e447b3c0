/*
 * Hands a listener and a button number to the component that reports an object's clicks or
 * presses. Both entry points go through Bind and differ only in the component type and the field
 * they fill.
 */
#include "baseball/foundation/ui/GameHelper.h"

#include "baseball/foundation/ui/ButtonClickListener.h"
#include "baseball/foundation/ui/ButtonPressListener.h"
#include "platform/core/GameObject.h"

namespace baseball {
namespace {

// `field` names the member of Bound to fill. The assignment turns the plain pointer into a
// ListenerRef, which follows the listener's lifetime; a null listener leaves the button silent.
template <class Bound, class Listener>
void Bind(sv::GameObject* go, int buttonId, Listener* listener,
          ListenerRef<Listener> Bound::*field) {
  Bound* bound = go ? go->GetComponent<Bound>() : nullptr;
  if (!bound) return;
  bound->*field = listener;
  bound->buttonId = buttonId;
}

}  // namespace

void GameHelper::InitButtonClickListener(sv::GameObject* go, int buttonId,
                                         OnButtonClickListener* listener) {
  Bind(go, buttonId, listener, &ButtonClickListener::buttonClickListener);
}

void GameHelper::InitButtonPressListener(sv::GameObject* go, int buttonId,
                                         OnButtonPressListener* listener) {
  Bind(go, buttonId, listener, &ButtonPressListener::buttonPressListener);
}

}  // namespace baseball

/*
 * Finds an object's listener or adds one, so repeated calls share it.
 */
#include "platform/ui2d/UIEventListener.h"

namespace sv {

UIEventListener& UIEventListener::Get(GameObject& object) {
  UIEventListener* listener = object.GetComponent<UIEventListener>();
  return listener ? *listener : *object.AddComponent<UIEventListener>();
}

}  // namespace sv

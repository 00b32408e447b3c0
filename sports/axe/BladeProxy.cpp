/*
 * Forwards each trigger contact on the blade to the linked AxeController; without a link the
 * contact is dropped.
 */
#include "sports/axe/BladeProxy.h"

#include "platform/physics/Collider.h"
#include "sports/axe/AxeController.h"

namespace axe {

void BladeProxy::OnTriggerEnter(sv::Collider& other) {
  if (script) script->Touched(*other.gameObject());
}

}  // namespace axe

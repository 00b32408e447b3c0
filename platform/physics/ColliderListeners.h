#pragma once
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace sv {

class Collider;

// The components that hear about a collider: those on its own object and, for a collider on a
// child of a body, those on the body's object. Taken before any of them runs.
std::vector<Ref<Component>> ListenersOf(const Collider& collider);

// Whether any listener has its own OnCollisionStay or OnTriggerStay.
bool HearsStays(const Collider& collider);
// Whether any listener has its own contact or trigger callback of any phase.
bool HearsContacts(const Collider& collider);

// Calls each listener still alive on an active object.
template <class Call>
void TellListeners(const Collider& collider, Call&& call) {
  for (const Ref<Component>& c : ListenersOf(collider)) {
    if (c && c->gameObject()->activeInHierarchy()) call(*c);
  }
}

}  // namespace sv

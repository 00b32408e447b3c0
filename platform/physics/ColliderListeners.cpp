/*
 * Finds who hears about a collider: the components on its own object, then those on its body's
 * object. ListenersOf collects them as Refs, so a caller can tell which are gone by the time their
 * turn comes. The two Hears functions walk the same objects but stop at the first class with the
 * flag set.
 */
#include "platform/physics/ColliderListeners.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace sv {
namespace {

// Whether a component of the collider's listeners has a class with that flag set.
bool AnyListener(const Collider& collider, bool ComponentClass::*flag) {
  auto any = [flag](const GameObject& go) {
    for (const auto& c : go.components()) {
      if (c->componentClass() && c->componentClass()->*flag) return true;
    }
    return false;
  };
  if (any(*collider.gameObject())) return true;
  const Rigidbody* body = collider.attachedRigidbody();
  return body && body->gameObject() != collider.gameObject() && any(*body->gameObject());
}

}  // namespace

std::vector<Ref<Component>> ListenersOf(const Collider& collider) {
  std::vector<Ref<Component>> listeners;
  auto take = [&](const GameObject& go) {
    for (const auto& c : go.components()) listeners.emplace_back(c.get());
  };
  take(*collider.gameObject());
  const Rigidbody* body = collider.attachedRigidbody();
  // A collider on the body's own object would otherwise have each component listed, and called,
  // twice.
  if (body && body->gameObject() != collider.gameObject()) take(*body->gameObject());
  return listeners;
}

bool HearsStays(const Collider& collider) {
  return AnyListener(collider, &ComponentClass::hearsStays);
}

bool HearsContacts(const Collider& collider) {
  return AnyListener(collider, &ComponentClass::hearsContacts);
}

}  // namespace sv

#include "platform/physics/ColliderListeners.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace sv {

std::vector<Ref<Component>> ListenersOf(const Collider& collider) {
  std::vector<Ref<Component>> listeners;
  auto take = [&](const GameObject& go) {
    for (const auto& c : go.components()) listeners.emplace_back(c.get());
  };
  take(*collider.gameObject());
  const Rigidbody* body = collider.attachedRigidbody();
  if (body && body->gameObject() != collider.gameObject()) take(*body->gameObject());
  return listeners;
}

bool HearsStays(const Collider& collider) {
  auto hears = [](const GameObject& go) {
    for (const auto& c : go.components()) {
      if (c->componentClass() && c->componentClass()->hearsStays) return true;
    }
    return false;
  };
  if (hears(*collider.gameObject())) return true;
  const Rigidbody* body = collider.attachedRigidbody();
  return body && body->gameObject() != collider.gameObject() && hears(*body->gameObject());
}

}  // namespace sv

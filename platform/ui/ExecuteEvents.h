#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace sv {

// Delivery of UI events to the handler components of objects.
class ExecuteEvents {
 public:
  // Calls `call(handler)` on every active and enabled H of `object`; true when there was one.
  template <class H, class F>
  static bool Execute(GameObject* object, F&& call) {
    if (!object || !object->activeInHierarchy()) return false;
    bool handled = false;
    for (Component* c : object->GetComponents<Component>()) {
      auto* handler = dynamic_cast<H*>(c);
      if (!handler || !c->isActiveAndEnabled()) continue;
      call(*handler);
      handled = true;
    }
    return handled;
  }

  // The first object from `object` up through its parents with an active and enabled H.
  template <class H>
  static GameObject* HandlerObject(GameObject* object) {
    for (GameObject* go = object; go; go = Parent(go)) {
      if (Has<H>(go)) return go;
    }
    return nullptr;
  }

  // Delivers to HandlerObject<H>(object); returns the object that took it.
  template <class H, class F>
  static GameObject* ExecuteHierarchy(GameObject* object, F&& call) {
    GameObject* target = HandlerObject<H>(object);
    Execute<H>(target, call);
    return target;
  }

 private:
  template <class H>
  static bool Has(GameObject* go) {
    if (!go->activeInHierarchy()) return false;
    for (Component* c : go->GetComponents<Component>()) {
      if (dynamic_cast<H*>(c) && c->isActiveAndEnabled()) return true;
    }
    return false;
  }
  static GameObject* Parent(GameObject* go) {
    Transform* parent = go->transform()->parent();
    return parent ? parent->gameObject() : nullptr;
  }
};

}  // namespace sv

#pragma once
#include "baseball/foundation/common/MonoInstance.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace kits {

// Base of a component type T that exists once for the whole run. Instance() makes it on first
// use, on a kept object "Globa"; a second T that wakes is told off and leaves the first in place
// (the wake-up of the baseball managers' base).
template <typename T>
class DontDestroyObject : public baseball::MonoInstance<T> {
 public:
  using baseball::MonoInstance<T>::instance;

  static T* Instance() {
    if (!instance) {
      sv::GameObject* holder = sv::GameObject::Create("Globa");
      sv::Object::DontDestroyOnLoad(holder);
      instance = holder->AddComponent<T>();
    }
    return instance.get();
  }

  // Only the instance itself clears the field: a refused second one leaves it alone.
  void OnDestroy() override {
    if (instance.get() == static_cast<T*>(this)) instance.reset();
  }
};

}  // namespace kits

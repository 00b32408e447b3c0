#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/log/Debug.h"

namespace kits {

// Base of a component type T that exists once for the whole run. Instance() makes it on first
// use, on a kept object "Globa"; a second T that wakes is told off and leaves the first in place.
template <typename T>
class DontDestroyObject : public sv::Component {
 public:
  static T* Instance() {
    if (!instance) {
      sv::GameObject* holder = sv::GameObject::Create("Globa");
      sv::Object::DontDestroyOnLoad(holder);
      instance = holder->AddComponent<T>();
    }
    return instance.get();
  }

  void Awake() override {
    T* self = static_cast<T*>(this);
    if (instance && instance.get() != self) {
      sv::Debug::LogWarning(instance->gameObject()->name() + " instance should be singleton!");
      return;
    }
    instance = self;
  }

  // Only the one instance clears the field: a refused second one leaves it alone.
  void OnDestroy() override {
    if (instance.get() == static_cast<T*>(this)) instance.reset();
  }

  static inline sv::Ref<T> instance;
};

}  // namespace kits

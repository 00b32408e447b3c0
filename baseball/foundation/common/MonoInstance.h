#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/log/Debug.h"

namespace baseball {

// Base of the baseball scene managers: the first manager of type T to wake is T's `instance`.
// A later one only warns and stays unregistered. Destroying any manager of the type clears the
// registration, the duplicate's included, as the managers have always done.
template <class T>
class MonoInstance : public sv::Component {
 public:
  static inline sv::Ref<T> instance;

  // A subclass with its own wake-up step calls this first.
  void Awake() override {
    T* self = static_cast<T*>(this);
    if (instance && instance.get() != self) {
      sv::Debug::LogWarning(instance->gameObject()->name() + " instance should be singleton!");
      return;
    }
    instance = self;
  }

  void OnDestroy() override { instance.reset(); }

 protected:
  MonoInstance() = default;
};

}  // namespace baseball

#pragma once
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace baseball {

// A weak reference to a listener interface that a scene object or component implements: it
// reads as absent once that object is destroyed, so a button never calls a listener that has
// gone. A listener that is no scene object is never called.
template <class I>
class ListenerRef {
 public:
  ListenerRef() = default;
  ListenerRef(I* listener) : listener_(listener), owner_(dynamic_cast<sv::Object*>(listener)) {}

  I* get() const { return owner_ ? listener_ : nullptr; }
  I* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  I* listener_ = nullptr;
  sv::Ref<sv::Object> owner_;
};

}  // namespace baseball

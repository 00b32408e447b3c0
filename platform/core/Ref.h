#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>

#include "platform/core/Object.h"

namespace sv {

// A weak reference to a scene object or component: reads as absent (null) once the target is
// destroyed, so a stored reference never dangles.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : handle_(target ? target->handle() : nullptr), target_(target) {}
  Ref(T& target) : Ref(&target) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return handle_ && handle_->target ? target_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { *this = Ref(); }

  template <class U>
  bool operator==(const Ref<U>& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

 private:
  std::shared_ptr<ObjectHandle> handle_;
  T* target_ = nullptr;
};

}  // namespace sv

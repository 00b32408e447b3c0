#pragma once
#include <cstddef>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "platform/core/ComponentClass.h"
#include "platform/core/Object.h"

namespace sv {

// Stops the program with a clear line: an absent reference was dereferenced.
[[noreturn]] void ReportAbsentRef(std::string_view type);

// A weak reference to a scene object or component: reads as absent (null) once the target is
// destroyed, so a stored reference never dangles. Dereferencing an absent one (-> or *) stops
// with an error naming the type, never a null access; test it first, or use get().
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
  T* operator->() const { return Present(); }
  T& operator*() const { return *Present(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { *this = Ref(); }

  template <class U>
  bool operator==(const Ref<U>& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

 private:
  T* Present() const {
    T* target = get();
    if (target) return target;
    if constexpr (NamedComponent<T>) ReportAbsentRef(T::kClassName);
    else ReportAbsentRef(typeid(T).name());
  }

  std::shared_ptr<ObjectHandle> handle_;
  T* target_ = nullptr;
};

}  // namespace sv

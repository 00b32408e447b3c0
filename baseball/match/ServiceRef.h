#pragma once
#include <concepts>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace baseball {

// A reference to a component through one of the interfaces it implements: reads as absent once
// the component is destroyed, as a Ref does.
template <class Interface>
class ServiceRef {
 public:
  ServiceRef() = default;
  template <class C>
  requires std::derived_from<C, sv::Component> && std::derived_from<C, Interface> ServiceRef(
      C* service)
      : owner_(service), service_(service) {}

  Interface* get() const { return owner_ ? service_ : nullptr; }
  Interface* operator->() const { return get(); }
  Interface& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  sv::Ref<sv::Component> owner_;
  Interface* service_ = nullptr;
};

}  // namespace baseball

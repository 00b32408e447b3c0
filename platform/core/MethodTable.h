#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/Object.h"
#include "platform/time/Routine.h"

namespace sv {

class Component;
template <class C>
class MethodTableBuilder;

// The one argument a call by name may carry.
using MethodArg = std::variant<std::monostate, int, float, bool, std::string, Object*>;

// A class's methods callable by name: delayed calls, messages, animation events, button
// bindings and host callbacks all go through it.
class MethodTable {
 public:
  using Call = std::function<void(Component&, const MethodArg&)>;

  template <class C>
  static MethodTableBuilder<C> Of();

  const Call* Find(std::string_view name) const {
    auto it = calls_.find(name);
    return it == calls_.end() ? nullptr : &it->second;
  }
  bool empty() const { return calls_.empty(); }
  // Every name the table answers, in order.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : calls_) names.push_back(entry.first);
    return names;
  }

  // Converts the carried argument to what the method takes; a missing or other-typed argument
  // reads as that type's default, numbers convert between int, float and bool.
  template <class T>
  static T As(const MethodArg& arg) {
    if constexpr (std::is_pointer_v<T>) {
      auto* object = std::get_if<Object*>(&arg);
      return object ? dynamic_cast<T>(*object) : nullptr;
    } else if constexpr (std::is_arithmetic_v<T>) {
      if (auto* i = std::get_if<int>(&arg)) return static_cast<T>(*i);
      if (auto* f = std::get_if<float>(&arg)) return static_cast<T>(*f);
      if (auto* b = std::get_if<bool>(&arg)) return static_cast<T>(*b);
      return T{};
    } else {
      const T* v = std::get_if<T>(&arg);
      return v ? *v : T{};
    }
  }

 private:
  template <class C>
  friend class MethodTableBuilder;
  std::map<std::string, Call, std::less<>> calls_;
};

// Lists a class's callable methods: MethodTable::Of<Foo>().Add("Bar", &Foo::Bar).
template <class C>
class MethodTableBuilder {
 public:
  MethodTableBuilder& Add(std::string name, void (C::*m)()) {
    return Put(std::move(name), [m](C& c, const MethodArg&) { (c.*m)(); });
  }
  template <class A>
  MethodTableBuilder& Add(std::string name, void (C::*m)(A)) {
    return Put(std::move(name), [m](C& c, const MethodArg& a) { 
      (c.*m)(MethodTable::As<std::decay_t<A>>(a));
    });
  }
  MethodTableBuilder& Add(std::string name, Routine (C::*m)()) {
    return Put(std::move(name), [m](C& c, const MethodArg&) { c.StartCoroutine((c.*m)()); });
  }
  operator MethodTable() { return std::move(table_); }


 private:
  MethodTableBuilder& Put(std::string name, std::function<void(C&, const MethodArg&)> f) {
    table_.calls_[std::move(name)] = [f](Component& c, const MethodArg& a) {
      f(static_cast<C&>(c), a);
    };
    return *this;
  }
  MethodTable table_;
};


template <class C>
MethodTableBuilder<C> MethodTable::Of() {
  return {};
}

}  // namespace sv

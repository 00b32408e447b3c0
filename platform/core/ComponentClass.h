#pragma once
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

namespace sv {

class Collider;
class Component;
struct Collision;

// The registered name of a component class, as calls by name, the script's `call`, `dump` and
// class look-ups know it. Each class states its own name in its body:
//   static constexpr std::string_view kClassName = "TheClassName";
struct ComponentClass {
  std::string name;
  std::type_index type;
  // Whether the class has its own OnCollisionStay or OnTriggerStay: the physics room builds
  // stay events only for colliders someone listens to.
  bool hearsStays = false;

  // The record of `C`, registered on first use. A class without its own kClassName inherits
  // its base's; two classes under one name are reported once.
  template <class C>
  static const ComponentClass& Of();

 private:
  static const ComponentClass& Register(std::string_view name, std::type_index type,
                                        bool hearsStays);
};

template <class C>
concept NamedComponent = requires {
  { C::kClassName } -> std::convertible_to<std::string_view>;
};

template <class C>
const ComponentClass& ComponentClass::Of() {
  static_assert(NamedComponent<C>,
                "a component class names itself in its body: "
                "static constexpr std::string_view kClassName = \"TheClassName\";");
  // A method a class does not declare itself names the base's, with the base's type.
  constexpr bool hearsStays =
      !std::is_same_v<decltype(&C::OnCollisionStay), void (Component::*)(const Collision&)> ||
      !std::is_same_v<decltype(&C::OnTriggerStay), void (Component::*)(Collider&)>;
  static const ComponentClass& record = Register(C::kClassName, typeid(C), hearsStays);
  return record;
}

}  // namespace sv

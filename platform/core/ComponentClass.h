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
  // Whether it has its own contact or trigger callback of any phase: the physics room follows
  // the solid contacts only of colliders someone listens to.
  bool hearsContacts = false;

  // The record of `C`, registered on first use. A class without its own kClassName inherits
  // its base's; two classes under one name are reported once.
  template <class C>
  static const ComponentClass& Of();

 private:
  static const ComponentClass& Register(std::string_view name, std::type_index type,
                                        bool hearsStays, bool hearsContacts);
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
  using OnCollision = void (Component::*)(const Collision&);
  using OnTrigger = void (Component::*)(Collider&);
  constexpr bool hearsStays = !std::is_same_v<decltype(&C::OnCollisionStay), OnCollision> ||
                              !std::is_same_v<decltype(&C::OnTriggerStay), OnTrigger>;
  constexpr bool hearsContacts = hearsStays ||
                                 !std::is_same_v<decltype(&C::OnCollisionEnter), OnCollision> ||
                                 !std::is_same_v<decltype(&C::OnCollisionExit), OnCollision> ||
                                 !std::is_same_v<decltype(&C::OnTriggerEnter), OnTrigger> ||
                                 !std::is_same_v<decltype(&C::OnTriggerExit), OnTrigger>;
  static const ComponentClass& record =
      Register(C::kClassName, typeid(C), hearsStays, hearsContacts);
  return record;
}

}  // namespace sv

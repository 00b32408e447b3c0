#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace sv {

class GameObject;
class Transform;

// Object templates: a builder registered by name (or resource path) that dresses a fresh root
// object with children and components. An instance is named after the template + "(Clone)"
// and wakes only once it is complete.
class Templates {
 public:
  using Builder = std::function<void(GameObject& root)>;

  static void Register(const std::string& name, Builder build);
  static bool Has(std::string_view name);

  // Absent (with one error line) when no template has that name.
  static GameObject* Instantiate(std::string_view name, Transform* parent = nullptr);
  static GameObject* Instantiate(std::string_view name, const Vector3& position,
                                 const Quaternion& rotation, Transform* parent = nullptr);
};

// A component's reference to a template, as set in a scene builder.
struct Template {
  std::string name;
  bool valid() const { return !name.empty() && Templates::Has(name); }
};

}  // namespace sv

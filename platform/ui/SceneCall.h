#pragma once
#include <string>
#include <string_view>

#include "platform/core/MethodTable.h"
#include "platform/core/Ref.h"

namespace sv {

class Component;
class GameObject;

// A call that a scene binds by name: "this button calls MainCanvasScript.GenericNext on that
// object". The component is looked up when the call runs, so the binding may be made before
// the component is added; a missing object, class or method is logged and skipped.
struct SceneCall {
  Ref<GameObject> target;
  std::string className;
  std::string method;
  MethodArg arg;  // passed as given; when empty, the event's own value is passed

  // Parses "Class.Method"; a text without a dot is logged and gives a call that does nothing.
  static SceneCall Make(GameObject& target, std::string_view classDotMethod, MethodArg arg);
  void Run(const MethodArg& eventValue) const;
};

}  // namespace sv

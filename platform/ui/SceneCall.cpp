/*
 * Splits a "Class.Method" text into a stored call and later runs it on the first component of that
 * class on the target object.
 */
#include "platform/ui/SceneCall.h"

#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"

namespace sv {

SceneCall SceneCall::Make(GameObject& target, std::string_view classDotMethod, MethodArg arg) {
  // The last dot splits the text: "A.B.Go" gives class "A.B" and method "Go".
  const auto dot = classDotMethod.rfind('.');
  if (dot == std::string_view::npos) {
    Debug::LogError("Scene binding '" + std::string(classDotMethod) + "' on " + target.name() +
                    " is not CLASS.METHOD; it does nothing");
    return {};
  }
  return {Ref<GameObject>(target), std::string(classDotMethod.substr(0, dot)),
          std::string(classDotMethod.substr(dot + 1)), std::move(arg)};
}

void SceneCall::Run(const MethodArg& eventValue) const {
  // An empty method marks the call that Make gives for a malformed text, already logged there.
  if (method.empty()) return;
  const std::string name = className + "." + method;
  GameObject* object = target.get();
  if (!object) {
    Debug::LogWarning("Scene binding " + name + ": its object is gone; skipped");
    return;
  }
  for (const auto& component : object->components()) {
    if (component->ClassName() != className) continue;
    const bool hasArg = !std::holds_alternative<std::monostate>(arg);
    if (!component->CallMethod(method, hasArg ? arg : eventValue)) {
      Debug::LogError("Scene binding " + name + " on " + object->name() +
                      ": no such method; skipped");
    }
    // Leaving here keeps a second component of the same class from being called, and the loop does
    // not go on over a list the method may have changed.
    return;
  }
  Debug::LogError("Scene binding " + name + ": " + object->name() + " has no " + className +
                  "; skipped");
}

}  // namespace sv

#pragma once
#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/SceneCall.h"

namespace sv {

// An event of a UI element (a click, a new slider value) with two kinds of listeners: methods
// bound by name, as a scene builder sets them, and callbacks added in code. Bound methods run
// first, then callbacks, each in the order added. Listeners added or removed while the event
// runs take effect from the next run.
template <class... Args>
class BoundEvent {
 public:
  using Listener = std::function<void(Args...)>;

  void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
  // "Class.Method" on `target`; a non-empty `arg` is passed instead of the event's value.
  void Bind(GameObject& target, std::string_view classDotMethod, MethodArg arg = {}) {
    calls_.push_back(SceneCall::Make(target, classDotMethod, std::move(arg)));
  }
  void Bind(Component& target, std::string_view method, MethodArg arg = {}) {
    Bind(*target.gameObject(), target.ClassName() + "." + std::string(method), std::move(arg));
  }
  int count() const { return static_cast<int>(listeners_.size() + calls_.size()); }

  void Invoke(Args... args) {
    const MethodArg value = EventValue(args...);
    const auto calls = calls_;
    for (const SceneCall& call : calls) call.Run(value);
    const auto listeners = listeners_;
    for (const Listener& listener : listeners) listener(args...);
  }

 private:
  // A single value a named method can take (a float, a bool) is handed on; anything else is not.
  static MethodArg EventValue(const Args&... args) {
    if constexpr (sizeof...(Args) == 1 && (std::is_constructible_v<MethodArg, Args> && ...)) {
      return MethodArg(args...);
    } else {
      return {};
    }
  }

  std::vector<SceneCall> calls_;
  std::vector<Listener> listeners_;
};

}  // namespace sv

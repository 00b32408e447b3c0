#pragma once
#include <string>
#include <variant>

#include "platform/core/MethodTable.h"

namespace sv {

// A named method a clip calls on its object's components when its time passes `time`. The
// argument is a plain value (never an object, which could be gone by the time it fires).
struct AnimationEvent {
  using Argument = std::variant<std::monostate, int, float, std::string>;

  float time = 0;
  std::string functionName;
  Argument argument;

  MethodArg methodArg() const {
    return std::visit([](const auto& v) -> MethodArg { return v; }, argument);
  }
};

}  // namespace sv

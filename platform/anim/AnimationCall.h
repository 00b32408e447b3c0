#pragma once
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Ref.h"

namespace sv {

// A call by name that an animation owes an object this frame (an event, a float curve's
// value). Calls are gathered while the pose is worked out and made afterwards, so game code
// they run can change the animation safely.
struct AnimationCall {
  Ref<GameObject> target;
  std::string method;
  MethodArg argument;
};

}  // namespace sv

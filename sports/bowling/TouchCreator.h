#pragma once
#include <string_view>
#include <variant>

#include "platform/input/Input.h"
#include "platform/math/Vector2.h"

namespace bowling {

// A touch made in code, for feeding a made-up finger to code that reads touches. Its fields are
// set by their record names: "m_TimeDelta" (float), "m_TapCount" (int), "m_Phase"
// (sv::TouchPhase), "m_PositionDelta" (Vector2), "m_FingerId" (int), "m_Position" (Vector2).
// The first creator made in a run lists the field names in the log.
class TouchCreator {
 public:
  using Value = std::variant<int, float, sv::Vector2, sv::TouchPhase>;

  TouchCreator();
  // Sets the field named `field`; an unknown name or a value of the wrong type is logged and
  // changes nothing. False then.
  bool Set(std::string_view field, const Value& value);
  // A copy of the touch as set so far.
  sv::Touch Create() const { return touch_; }

 private:
  sv::Touch touch_;
};

}  // namespace bowling

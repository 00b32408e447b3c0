#pragma once
#include "platform/core/Component.h"

namespace sv {

// Clips everything below its object to its rectangle, for drawing and for the pointer: the
// viewport of a scroll view.
class RectMask : public Component {
 public:
  static constexpr std::string_view kClassName = "RectMask";
};

}  // namespace sv

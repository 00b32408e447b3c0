#pragma once
#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace sv {

// A copy of the text on the same object drawn under it, shifted by effectDistance (canvas
// units) in effectColor.
class Shadow : public Component {
 public:
  static constexpr std::string_view kClassName = "Shadow";
  Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
  Vector2 effectDistance{1.0f, -1.0f};
};

}  // namespace sv

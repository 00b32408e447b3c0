#pragma once
#include "platform/core/Component.h"

namespace baseball {

// Describes a list item to the vertical list it is added to: its height, and whether it is a
// section header that stays pinned at the top while its section scrolls past.
class UIVTableItem : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "UIVTableItem";
  float Height = 100;
  bool StickToTop = false;
};

}  // namespace baseball

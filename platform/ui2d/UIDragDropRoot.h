#pragma once
#include "platform/core/Component.h"

namespace sv {

// Marks the object that items move under while they are dragged, so they show above the rest.
class UIDragDropRoot : public Component {
 public:
  static constexpr std::string_view kClassName = "UIDragDropRoot";
};

}  // namespace sv

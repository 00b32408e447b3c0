#pragma once
#include "platform/ui/LinearLayoutGroup.h"

namespace sv {

// A column of children, top to bottom.
class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  static constexpr std::string_view kClassName = "VerticalLayoutGroup";
  VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

}  // namespace sv

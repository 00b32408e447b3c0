#pragma once
#include "platform/ui/LinearLayoutGroup.h"

namespace sv {

// A row of children, left to right.
class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  static constexpr std::string_view kClassName = "HorizontalLayoutGroup";
  HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

}  // namespace sv

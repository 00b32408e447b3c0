#pragma once
#include "platform/ui/LinearLayoutGroup.h"

namespace sv {

// A row of children, left to right.
class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

}  // namespace sv

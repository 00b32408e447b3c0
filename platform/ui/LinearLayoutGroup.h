#pragma once
#include "platform/ui/LayoutGroup.h"

namespace sv {

// Children one after another along a line, each keeping its own size, `spacing` apart.
class LinearLayoutGroup : public LayoutGroup {
 public:
  static constexpr std::string_view kClassName = "LinearLayoutGroup";
  float spacing = 0;

  void Arrange() override;

 protected:
  explicit LinearLayoutGroup(int axis) : axis_(axis) {}

 private:
  int axis_;  // 0 a row, 1 a column (top to bottom)
};

}  // namespace sv

#pragma once
#include "platform/ui/LayoutGroup.h"

namespace sv {

// Children in cells of one size, row by row from the top-left.
class GridLayoutGroup : public LayoutGroup {
 public:
  static constexpr std::string_view kClassName = "GridLayoutGroup";
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 cellSize{100.0f, 100.0f};
  Vector2 spacing;
  // Flexible fits as many columns as the width holds.
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void Arrange() override;

 private:
  int Columns(int count, float width) const;
};

}  // namespace sv

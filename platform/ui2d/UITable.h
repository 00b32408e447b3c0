#pragma once
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/ui2d/UILayout.h"

namespace sv {

// Lays its children out by their own sizes (the box around each child's widgets): left to
// right, `columns` to a row (0 for one row), rows running down (or up); each column is as wide
// as its widest child and each row as tall as its tallest, with `padding` around every child.
class UITable : public UILayout {
 public:
  static constexpr std::string_view kClassName = "UITable";
  enum class Direction { Down, Up };
  enum class Sorting { None, Alphabetic, Custom };

  int columns = 0;
  Direction direction = Direction::Down;
  Sorting sorting = Sorting::None;
  Vector2 padding;

  void Reposition() override;
  std::vector<Transform*> GetChildList() const;
};

}  // namespace sv

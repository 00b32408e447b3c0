#pragma once
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/math/Vector2.h"

namespace sv {

// Lays its children out by their own sizes (the box around each child's widgets): left to
// right, `columns` to a row (0 for one row), rows running down (or up); each column is as wide
// as its widest child and each row as tall as its tallest, with `padding` around every child.
class UITable : public Component {
 public:
  enum class Direction { Down, Up };
  enum class Sorting { None, Alphabetic, Custom };

  int columns = 0;
  Direction direction = Direction::Down;
  Sorting sorting = Sorting::None;
  bool hideInactive = true;
  Vector2 padding;
  bool repositionNow = false;
  std::function<bool(const Transform* a, const Transform* b)> onCustomSort;
  Event<> onReposition;

  void Start() override { Reposition(); }
  void Update() override;
  void Reposition();
  std::vector<Transform*> GetChildList() const;
};

}  // namespace sv

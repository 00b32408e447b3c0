#pragma once
#include "platform/math/Vector2.h"

namespace sv {

// One of the nine points of a rectangle: a widget's pivot, a grid's origin, an anchor's side.
enum class UIPivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// Where the point lies in its rectangle: (0, 0) bottom-left, (1, 1) top-right.
Vector2 PivotOffset(UIPivot pivot);

}  // namespace sv

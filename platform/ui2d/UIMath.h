#pragma once
#include <optional>

#include "platform/math/Bounds.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace sv {

class Transform;

// Geometry shared by the toolkit's layouts.
class UIMath {
 public:
  // The box around every drawn widget below `content` (and on it, with `includeContent`), in
  // the local units of `relativeTo`; absent when there is none.
  static std::optional<Bounds> WidgetBounds(const Transform& relativeTo, const Transform& content,
                                            bool includeContent = true);
  // A step in the root's UI units as a step in the local units of `space`.
  static Vector3 UIStepToLocal(const Transform& space, Vector2 step);
  // Asks a grid or a table on the object to lay its children out again.
  static void RepositionLayout(Transform* container);
};

}  // namespace sv

#pragma once
#include <optional>

#include "platform/math/Vector3.h"

namespace baseball {

// The figures of a batted-ball play as the base-running map follows them: where the batter and
// the runners who stood on first, second and third are on the field now (field coordinates:
// home plate at the origin, x along the first-base line, z along the third-base line).
class BaseRunFigures {
 public:
  enum class Marker { Batter = 0, First = 1, Second = 2, Third = 3 };
  virtual ~BaseRunFigures() = default;
  // None when that figure is not on the field.
  virtual std::optional<sv::Vector3> FigurePosition(Marker marker) const = 0;
};

}  // namespace baseball

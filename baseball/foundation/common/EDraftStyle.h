#pragma once

namespace baseball {

// Which probability list the next draft draw uses.
enum class EDraftStyle : int {
  first = 0,
  threeDay = 1,
  dayFirst = 2,
  normal = 3,
};

}  // namespace baseball

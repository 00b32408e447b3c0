#pragma once

namespace baseball {

// The alignment of the infield or the outfield, as the fielding director sets it.
enum class DefenseType : int {
  Straightaway = 0,
  ShiftForLefty = 1,
  ShiftForRighty = 2,
  DoublePlayDepth = 3,
  InfieldIn = 4,
};

}  // namespace baseball

#pragma once

namespace baseball {

// Top: the home team pitches and the visitors bat; Bottom: the reverse.
enum class EInningHalf : int {
  Top = 0,
  Bottom = 1,
};

}  // namespace baseball

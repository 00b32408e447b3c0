#pragma once

namespace baseball {

// The length of a game: one, three, six or nine innings.
enum class EMatchInnings : int {
  one = 0,
  three = 1,
  six = 2,
  nine = 3,
};

}  // namespace baseball

#pragma once
#include <limits>

#include "baseball/foundation/tables/TableCell.h"

namespace baseball::ranges {

// Row ids and art, photo and player numbers.
inline constexpr IntRange kId{0, 99'999'999};
// Prices, costs, rewards, counts and task targets: never negative, and small enough that the
// sums and products the rules make of them stay within an int.
inline constexpr IntRange kAmount{0, 10'000'000};
// A level, round or difficulty that names a row position (from 0 or 1).
inline constexpr IntRange kLevel{0, 1000};
// A player's ratings and vitality.
inline constexpr IntRange kRating{0, 100};
// A star grade.
inline constexpr IntRange kStars{1, 10};
// An enumerated kind (currency, task, reward, upgrade type); -1 marks "none" where a table
// uses it.
inline constexpr IntRange kKind{-1, 100};
// A flag kept as a number (0 or 1).
inline constexpr IntRange kBit{0, 1};
// A share of a whole.
inline constexpr FloatRange kShare{0, 1};
// A change to a chance or a rate, from -1 to +1.
inline constexpr FloatRange kChange{-1, 1};
// A factor of time.
inline constexpr FloatRange kFactor{0, 100};

}  // namespace baseball::ranges

#pragma once
#include <limits>

namespace sv {

// Sums held at int's limits instead of overflowing: for money, counters and levels that a
// stored extreme could push past them.
class Saturating {
 public:
  static int Add(int a, int b) {
    int sum;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
  }
};

}  // namespace sv

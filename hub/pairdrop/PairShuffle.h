#pragma once
#include <random>
#include <vector>

namespace hub {

// The fixed arrangements of the pairing games' layouts: a generator seeded by the layout (the
// standard library's minimal one, which draws the same numbers on every platform), so a layout
// always lies the same way.
class PairShuffle {
 public:
  explicit PairShuffle(unsigned layout) : draw_(layout * 7919u + 17u) {}

  // 0 .. count - 1 in a shuffled order.
  std::vector<int> Order(int count);
  // A value from `low` to `high`, in 61 steps.
  float Between(float low, float high);

 private:
  std::minstd_rand draw_;
};

}  // namespace hub

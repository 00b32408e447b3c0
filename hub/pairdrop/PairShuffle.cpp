/*
 * Draws both shuffles and values from one generator, so a layout repeats only while its calls keep
 * the same order and counts.
 */
#include "hub/pairdrop/PairShuffle.h"

#include <numeric>
#include <utility>

namespace hub {

std::vector<int> PairShuffle::Order(int count) {
  std::vector<int> order(count);
  std::iota(order.begin(), order.end(), 0);
  // Swaps each slot, from the last down, with one at or below it; a count of 0 or 1 draws nothing.
  for (int i = count - 1; i > 0; --i) std::swap(order[i], order[draw_() % (i + 1)]);
  return order;
}

float PairShuffle::Between(float low, float high) {
  constexpr int kSteps = 60;
  // The remainder runs from 0 to 60, so both ends can come up; a draw of 30 between 2 and 4 gives
  // 3.
  return low + (high - low) * static_cast<float>(draw_() % (kSteps + 1)) / kSteps;
}

}  // namespace hub

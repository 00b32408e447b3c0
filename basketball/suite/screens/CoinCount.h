#pragma once
#include <algorithm>

namespace suite {

// The on-screen coin counts of the match screens, which move an amount a step every 0.05 s.
struct CoinCount {
  static constexpr float kStepSeconds = 0.05f;
  static constexpr int kFeeSteps = 36;
  static constexpr int kPrizeSteps = 44;

  // The whole share of `total` a step moves; at least 1, so a count below `steps` still ends.
  static int PerStep(int total, int steps) { return std::max(total / steps, 1); }
  // `amount` moved by `step`, held within 0 and `limit`.
  static int Step(int amount, int step, int limit) { return std::min(std::max(amount + step, 0), limit); }
};

}  // namespace suite

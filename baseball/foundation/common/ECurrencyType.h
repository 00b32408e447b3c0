#pragma once

namespace baseball {

// The two currencies of the career: gems (hard, shown as chips) and money (soft, coins).
enum class ECurrencyType : int {
  HARD = 0,
  SOFT = 1,
};

}  // namespace baseball

#pragma once

namespace baseball {

// Which side the user plays in the current half inning: pitching or batting.
enum class EGameStyle : int {
  ThrowBall = 0,
  HitBall = 1,
};

}  // namespace baseball

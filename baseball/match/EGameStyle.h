#pragma once

namespace baseball {

// Which side the user plays in the current half inning: ThrowBall, the user pitches and the
// computer bats; HitBall, the user bats and the computer pitches.
enum class EGameStyle : int { ThrowBall = 0, HitBall = 1 };

}  // namespace baseball

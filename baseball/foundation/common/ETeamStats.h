#pragma once

namespace baseball {

// The places of a career team counter array.
enum class ETeamStats : int {
  GamesPlayed = 0,
  Wins = 1,
  Losses = 2,
  PCT = 3,
  Champions = 4,
};

}  // namespace baseball

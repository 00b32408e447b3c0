#pragma once

namespace baseball {

// A long season (30 regular games, best-of-three play-offs) or a short one (8 games, single play-
// off games).
enum class SeasonType : int {
  LONG = 0,
  SHORT = 1,
};

}  // namespace baseball

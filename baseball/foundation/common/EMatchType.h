#pragma once

namespace baseball {

// The kinds of match; the open-game list keeps one game of each.
enum class EMatchType : int {
  QuickGame = 0,
  LeagueGame = 1,
  CupGame = 2,
};

}  // namespace baseball

#pragma once
#include <memory>

#include "basketball/suite/data/SuiteRecords.h"

namespace suite {

// The stage a championship has reached; stored as int.
enum class CSStatus { NONE = 0, QUARTERFINAL = 1, SEMIFINAL = 2, FINAL = 3, END = 4 };

// An entrant of a championship. Entrants are told apart by their record, never by id or name:
// the computer's ids and names are drawn at random and can repeat.
using Entrant = std::shared_ptr<const PlayerInfo>;

// One pairing of the bracket: its two players (absent until placed) and the sets each won
// (both 0 until the pairing is decided).
struct CSMatchGroup {
  Entrant player1;
  Entrant player2;
  int score1 = 0;
  int score2 = 0;

  bool Holds(const Entrant& player) const { return player && (player1 == player || player2 == player); }
  bool Decided() const { return score1 != score2; }
  const Entrant& Winner() const { return score1 > score2 ? player1 : player2; }
};

}  // namespace suite

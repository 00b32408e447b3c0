#pragma once
#include <optional>
#include <string>
#include <vector>

namespace hub::test {

// The tube sort as a puzzle on paper: each tube's balls from the bottom up, one kind letter
// each, and a move takes the top ball of one tube onto another with room.
class TubeSolver {
 public:
  using State = std::vector<std::string>;
  struct Move {
    int from;
    int to;
  };

  static constexpr size_t kCapacity = 4;

  // A shortest list of moves to the game's win (exactly three full tubes, each of one kind,
  // and exactly one empty); none when no win can be reached.
  static std::optional<std::vector<Move>> Solve(const State& start);
};

}  // namespace hub::test

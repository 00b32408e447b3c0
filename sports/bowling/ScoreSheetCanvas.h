#pragma once

namespace sv {
class Transform;
}

namespace bowling {

class BowlingGameController;

// The full game's screen pieces: the score sheet across the top (frames 1 to 5 over 6 to 10,
// each with its throw boxes over its running total, the game total below) and the result panel
// with the final score and its three buttons.
class ScoreSheetCanvas {
 public:
  static void Make(sv::Transform& canvas, BowlingGameController& lane);
};

}  // namespace bowling

#pragma once

namespace hub {

// Whether the pair drop's clock may still run: set when a level starts, cleared when it is won
// or its time runs out.
class GameOver {
 public:
  static inline bool isGameOver = true;
};

}  // namespace hub

#pragma once

namespace sv {
class GameObject;
}

namespace hub {

class GameManagermatchpair;
class LevelHandlermatchpair;

// The pair drop's own screen under the chain's canvas: level, clock and stars at the top, the
// pause button and its panel, the tap-to-start sheet, and the sheets that keep the pointer
// from the table while a pair is carried away and once the level has ended.
class PairDropHud {
 public:
  // Fills in the labels and panels of `gm` and `handler`; returns the carrying-away blocker.
  static sv::GameObject& Build(GameManagermatchpair& gm, LevelHandlermatchpair& handler);
};

}  // namespace hub

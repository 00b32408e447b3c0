#pragma once

namespace sv {
class Transform;
}

namespace baseball {

class UIPlaying;

// The in-match HUD under a 480-high root: the scoreboard, the pause button, the five pitch
// buttons, the aim pad, the pitching and batting boxes, the timing ring, the speed panel and
// the base-running map, with every dialog template.
struct MatchScreenBuilder {
  static UIPlaying* Build(sv::Transform* root);
};

}  // namespace baseball

#pragma once

namespace sv {
class Transform;
}

namespace baseball {

struct DialogGame;
class UIPlaying;

// The in-match HUD's overlays under its 480-high root: the tutorial's hints with their buttons
// and the home-run batter's panel, all hidden until the screen shows them.
struct MatchScreenOverlays {
  static void TutorialHints(DialogGame& g, sv::Transform* hud, UIPlaying* screen);
  static void HomeRunPanel(UIPlaying* screen, sv::Transform* hud);
};

}  // namespace baseball

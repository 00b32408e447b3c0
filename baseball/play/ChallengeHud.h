#pragma once

namespace sv {
class Transform;
}

namespace baseball {

class DialogChallenge;
class HitChallenge;
class UIPlayingChallenge;

// The batting challenge's screen under the 480-high root: the score, target, pitches and best
// bar, the distance meter, the home-run ring, the points and foul overlays, the start and end
// panels, the hint, the pause button and the swing area that covers the rest of the screen.
struct ChallengeHud {
  static void Build(sv::Transform& root, HitChallenge& challenge, UIPlayingChallenge& screen,
                    DialogChallenge& dialog);
};

}  // namespace baseball

#pragma once

namespace sv {
class Transform;
}

namespace soccer {

class GKHorizontalFlyDebug;
class ShootAI;

// Builds the shoot-out's developer tuning panel on `canvas` (hidden; F1 shows it): sliders for
// the keeper, the computer's kick and the swipe kick, a kick on demand and the replay controls.
struct ShootOutTuning {
  static void Make(sv::Transform& canvas, const ShootAI& kicker, GKHorizontalFlyDebug& fly);
};

}  // namespace soccer

#pragma once

namespace sv {
class Transform;
}

namespace arcade {

class Arcade_BSKGameController;

// The stage's screens: the clock, score, target and stage labels with the pause button and
// the how-to line, and above them the count-down, relive and pause layers and the stage's own
// result and stage-cleared cards, each hidden until something shows it.
class ArcadeHud {
 public:
  static void Build(Arcade_BSKGameController& stage);

 private:
  static void Labels(sv::Transform& canvas, Arcade_BSKGameController& stage);
  static void CountDownLayer(sv::Transform& layers, Arcade_BSKGameController& stage);
  static void ReliveLayer(sv::Transform& layers, Arcade_BSKGameController& stage);
  static void PauseLayer(sv::Transform& layers, sv::Transform& canvas);
  static void OverLayer(sv::Transform& layers, Arcade_BSKGameController& stage);
  static void PassLayer(sv::Transform& layers, Arcade_BSKGameController& stage);
};

}  // namespace arcade

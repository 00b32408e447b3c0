#pragma once

namespace hub {
class LevelManager;
}

namespace axe {

// The 21 layouts of the axe range, one per "AxeLevel" value, rising in difficulty: more target
// groups, then moving ones, bombs that must be spared, a group in one of three spots, and a
// boss every fifth level. All stand in front of the board; the level manager shows one.
class AxeLayouts {
 public:
  static constexpr int kCount = 21;
  static constexpr float kBoardZ = 3.6f;
  static constexpr float kFaceZ = 3.45f;  // where targets, bombs and the boss face the thrower

  static constexpr int kRandomFrom = 6;  // from here the last group stands in a drawn spot

  static bool HasBoss(int level) { return level % 5 == 4; }
  static bool HasBomb(int level) { return level >= 3; }
  static int Groups(int level);
  // Adds every layout under `manager`'s object, in order.
  static void Build(hub::LevelManager& manager);
};

}  // namespace axe

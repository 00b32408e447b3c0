#pragma once
#include <array>
#include <optional>

namespace soccer {

// One strength of the goalkeeper.
struct LevelGK {
  float _responsive = 0;
  float _moveSpeed = 0;
  float _flyDistance = 0;
};

// The keeper's fourteen strengths: thirteen for the computer and the last for the player's
// control. Switching to the player's level remembers the computer's level to go back to.
class KeeperLevels {
 public:
  static constexpr int kRows = 14;
  static constexpr int kHumanLevel = kRows - 1;

  static const std::array<LevelGK, kRows>& Rows();
  // The row, or none (with a warning) for a level outside the table.
  static std::optional<LevelGK> getLevelGK(int level);
  // How late the keeper decides its dive: weak keepers decide late.
  static float DelayFactor(int level);
  static int getMaxLevel() { return kRows - 1; }

  // Takes `level` when the table has it; returns whether it did.
  bool setLevel(int level);
  bool setGKControlByHuman() { return setLevel(kHumanLevel); }
  bool setGKPreviousLevel() { return setLevel(_previousLevel); }

  int _level = 0;
  int _previousLevel = 0;
};

}  // namespace soccer

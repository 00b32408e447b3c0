/*
 * Keeps the table of keeper strengths and the level in use. setLevel passes each number through
 * getLevelGK before touching _level and _previousLevel, so a refused one leaves both unchanged.
 */
#include "sports/soccer/KeeperLevels.h"

#include <string>

#include "platform/log/Debug.h"

namespace soccer {

const std::array<LevelGK, KeeperLevels::kRows>& KeeperLevels::Rows() {
  // Columns follow LevelGK: _responsive, _moveSpeed, _flyDistance. The last row belongs to
  // kHumanLevel, so a new computer level goes before it and kRows grows with it; a missing row
  // would still compile and leave zeros at the end.
  static const std::array<LevelGK, kRows> rows{{{1.2f, 0.2f, 0.5f},
                                                {1.5f, 0.5f, 0.9f},
                                                {1.8f, 0.8f, 1.1f},
                                                {2.1f, 1.1f, 1.2f},
                                                {2.4f, 1.4f, 1.3f},
                                                {2.7f, 1.7f, 1.4f},
                                                {3.0f, 2.0f, 1.5f},
                                                {3.0f, 2.3f, 1.6f},
                                                {3.2f, 2.6f, 1.7f},
                                                {3.4f, 2.9f, 1.8f},
                                                {3.6f, 3.0f, 1.9f},
                                                {3.8f, 3.0f, 2.0f},
                                                {4.0f, 3.0f, 2.1f},
                                                {3.0f, 2.6f, 1.1f}}};
  return rows;
}

std::optional<LevelGK> KeeperLevels::getLevelGK(int level) {
  if (level < 0) {
    sv::Debug::LogWarning("Level " + std::to_string(level) + " is below level 0");
    return std::nullopt;
  }
  if (level >= kRows) {
    sv::Debug::LogWarning("Level " + std::to_string(level) +
                          " excceed tha max level : " + std::to_string(kRows));
    return std::nullopt;
  }
  return Rows()[static_cast<size_t>(level)];
}

float KeeperLevels::DelayFactor(int level) {
  if (level == 0) return 0.3f;
  if (level == 1) return 0.7f;
  // This covers the player's level too.
  return 1;
}

bool KeeperLevels::setLevel(int level) {
  if (!getLevelGK(level)) return false;
  // From level 4, switching to 13 stores 4; a second switch to 13 keeps it, so going back still
  // gives 4.
  if (_level != kHumanLevel) _previousLevel = _level;
  _level = level;
  return true;
}

}  // namespace soccer

#pragma once
#include <string>

namespace golf {

enum class GolfGameStatus { None = 0, Playing = 1, Failed = 2, Complete = 3 };
enum class FxTypes { GAMEOVERFX = 0, GAMECOMPLETEFX = 1, SHOTFX = 2 };

// One level: the shots allowed and the template of its course piece.
struct GolfLevelData {
  int shotCount = 3;
  std::string levelTemplate;
};

// The axes along which the camera follows the ball.
struct ActiveVectors {
  bool x = true;
  bool y = false;
  bool z = true;
};

}  // namespace golf

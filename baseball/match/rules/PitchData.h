#pragma once
#include <string>

namespace baseball {

// How a pitch type moves, which decides how much the pitcher's arm changes its speed.
enum class EPitchStyle : int {
  Fastball = 0,
  FastMovement = 1,
  SlowMovement = 2,
  Change = 3,
  Special = 4,
};

// One row of the pitch table of the ball flight: display name, base speed, style.
struct PitchData {
  std::string name;
  float speed = 0.0f;
  EPitchStyle pitchStyle = EPitchStyle::Fastball;
};

}  // namespace baseball

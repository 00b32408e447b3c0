#pragma once
#include "baseball/match/EGameStyle.h"

namespace sv {
class Scene;
}

namespace baseball {

// A developer scene: the ballpark with the match's thirteen figures dressed and set for a
// pitch, seen through the match camera, the pitcher throwing a computer's pitch every four
// seconds. "FieldView" shows the batting view, "PitchingView" the pitching view; the camera's
// views can be called by name.
class FieldViewScene {
 public:
  static constexpr const char* kBatting = "FieldView";
  static constexpr const char* kPitching = "PitchingView";

  static void Register();
  static void Build(EGameStyle view);
};

}  // namespace baseball

#pragma once
#include "platform/core/Component.h"

namespace golf {

// Hands the ball the presses that begin near it: a press, each frame it is held, its release.
// Presses count only while the level is played and the ball's marker shows (the ball rests).
class GolfInputManager : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "GolfInputManager";

  float distanceBetweenBallAndMouseClickLimit = 1.5f;
  float distanceBetweenBallAndMouseClick = 0;
  bool canRotate = false;

  void Update() override;

 private:
  void Measure();
  bool Near() const {
    return distanceBetweenBallAndMouseClick <= distanceBetweenBallAndMouseClickLimit;
  }
};

}  // namespace golf

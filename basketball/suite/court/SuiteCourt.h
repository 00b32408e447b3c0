#pragma once
#include <string_view>

#include "platform/math/Vector3.h"

namespace sv {
class Transform;
}

namespace suite {

class HoopCore;

// The suite's court: a floor (the aim surface), the hoop with its backboard, ring, net and the
// two goal triggers, the frame a ball can come to rest on ("PlayZone"), and the ball template.
// Shooters stand at the hoop's origin: under the ring, at the height a ball leaves the hands.
class SuiteCourt {
 public:
  static constexpr const char* kBallTemplate = "SuiteBall";
  static constexpr float kBallRadius = 0.13f;
  // Balls stay off the default layer the finger aims against.
  static constexpr int kBallLayer = 8;
  static constexpr float kRingRadius = 0.24f;
  static constexpr float kRingHeight = 3.05f;
  static constexpr float kLaunchHeight = 1.9f;
  // The hoop's origin: under the ring at launch height. Shooters stand here.
  static const sv::Vector3 kOrigin;
  // The physics step of the court. The arc is exact in continuous time; the step's own error
  // drops a ball about step x 2.5 m low at the ring, so a long shot at 0.02 s clips the front rim.
  static constexpr float kPhysicsStep = 0.008f;

  struct Hoop {
    HoopCore* hoop = nullptr;
    sv::Transform* ring = nullptr;
  };

  // Also sets the physics step for the court.
  static Hoop Build();
  static void RegisterBallTemplate();
};

}  // namespace suite

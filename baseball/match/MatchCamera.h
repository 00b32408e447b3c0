#pragma once
#include "platform/math/Vector3.h"

namespace baseball {

// The match camera as the match states reach it.
class MatchCamera {
 public:
  virtual ~MatchCamera() = default;

  // The batting view.
  virtual void SetHit() = 0;
  // Follows the match ball toward a point on the wall.
  virtual void FollowBall(sv::Vector3 wallPoint) = 0;
  // Holds the view where it is.
  virtual void SwitchToFreeze() = 0;
};

}  // namespace baseball

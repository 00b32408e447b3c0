#pragma once
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"

namespace baseball {

// The swing and the pitch as the bat-ball collision sees them: the ball's flight times, the
// bat's placement and angle through the swing, and the test of one step of the swing against
// the ball's path. The field play's bat, ball and flight functions implement it.
class BatBallGeometry {
 public:
  // Seconds since the ball's flight began, and its whole flight time.
  virtual float BallTime() const = 0;
  virtual float BallDuration() const = 0;
  virtual bool BallCaught() const = 0;
  // Seconds of a swing.
  virtual float BatDuration() const = 0;
  // The bat's placement at a time into the swing.
  virtual sv::Matrix4x4 BatMatrix(float swingTime) const = 0;
  // The bat's angle at a time into the swing, as a hit angle in degrees.
  virtual float BatHitAngle(float swingTime) const = 0;
  // Whether the bat placed by the matrix meets the ball's path within [ballTime, ballTime +
  // step]; on a hit fills the contact point and time.
  virtual bool Collide(const sv::Matrix4x4& bat, float ballTime, float step, sv::Vector3& point,
                       float& time) const = 0;

 protected:
  ~BatBallGeometry() = default;
};

}  // namespace baseball

#pragma once
#include "baseball/match/rules/BatBallGeometry.h"

namespace baseball {

class Ball;
class Bat;

// The ball's path and the batter's bat as the rules engine's bat-ball search sees them.
class SwingGeometry final : public BatBallGeometry {
 public:
  SwingGeometry(const Ball& ball, const Bat& bat) : ball_(ball), bat_(bat) {}

  float BallTime() const override;
  float BallDuration() const override;
  bool BallCaught() const override;
  float BatDuration() const override;
  sv::Matrix4x4 BatMatrix(float swingTime) const override;
  // The direction square to the bat at that moment of the swing.
  float BatHitAngle(float swingTime) const override;
  // The contact test over [ballTime, ballTime + step], sampled at its two ends.
  bool Collide(const sv::Matrix4x4& bat, float ballTime, float step, sv::Vector3& point,
               float& time) const override;

 private:
  const Ball& ball_;
  const Bat& bat_;
};

}  // namespace baseball

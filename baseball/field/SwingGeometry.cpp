/*
 * Answers the bat-ball search by passing its questions on to one ball and one bat, and reshapes
 * its time step into the window the contact test expects.
 */
#include "baseball/field/SwingGeometry.h"

#include "baseball/field/Ball.h"
#include "baseball/field/Bat.h"
#include "baseball/field/TrajectoryManager.h"

namespace baseball {

float SwingGeometry::BallTime() const { return ball_.CurrentTime(); }
float SwingGeometry::BallDuration() const { return ball_.Duration(); }
bool SwingGeometry::BallCaught() const { return ball_.HasBeenCaught(); }
float SwingGeometry::BatDuration() const { return bat_.Duration(); }

sv::Matrix4x4 SwingGeometry::BatMatrix(float swingTime) const {
  return bat_.GetMatrixForTime(swingTime);
}

float SwingGeometry::BatHitAngle(float swingTime) const {
  return bat_.GetNormalAngle(bat_.GetAngleForTime(swingTime));
}

bool SwingGeometry::Collide(const sv::Matrix4x4& bat, float ballTime, float step,
                            sv::Vector3& point, float& time) const {
  // CalculateCollision takes the middle of a window and its half width: ballTime 0.40 with step
  // 0.02 goes in as 0.41 and 0.01, so the samples fall at 0.40 and 0.42.
  const float half = step / 2;
  return TrajectoryManager::CalculateCollision(ball_.Trajectory(), ball_.Duration(), bat,
                                               ballTime + half, half, point, time);
}

}  // namespace baseball

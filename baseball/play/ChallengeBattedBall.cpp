/*
 * Answers the near-home calls from the challenge's current ball, looked up afresh on every call;
 * with no ball, the position and velocity are default vectors and the landing test is false.
 */
#include "baseball/play/ChallengeBattedBall.h"

#include "baseball/play/HitChallenge.h"

namespace baseball {

sv::Vector3 ChallengeBattedBall::BallPosition() const {
  return challenge_.Ball ? challenge_.Ball->CurrentPosition() : sv::Vector3();
}

sv::Vector3 ChallengeBattedBall::BallVelocity() const {
  return challenge_.Ball ? challenge_.Ball->CurrentVelocity() : sv::Vector3();
}

bool ChallengeBattedBall::IsLandingPositionVeryCloseToHomePlate() const {
  return challenge_.Ball && challenge_.Ball->IsLandingPositionVeryCloseToHomePlate();
}

sv::Vector3 ChallengeBattedBall::GetWallPosAndHeight(float angle) const {
  return challenge_.GetWallPosAndHeight(angle);
}

}  // namespace baseball

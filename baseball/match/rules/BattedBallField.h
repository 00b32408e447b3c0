#pragma once
#include "platform/math/Vector3.h"

namespace baseball {

// What the batted-ball launch needs of the field play: the match ball, the walls, the
// ground-track crossing, the fielding director's shared play parameters that the fielder
// scripts read, the launch itself and the two camera flags of a batted ball. The field play
// implements it; tests have their own.
class BattedBallField {
 public:
  // The match ball's position and velocity in field coordinates.
  virtual sv::Vector3 BallPosition() const = 0;
  virtual sv::Vector3 BallVelocity() const = 0;
  // The ball came down right next to home plate.
  virtual bool IsLandingPositionVeryCloseToHomePlate() const = 0;
  // Where a ball hit at the angle meets the outfield or foul wall.
  virtual sv::Vector3 GetWallPosAndHeight(float angle) const = 0;
  // Where a player's ground track crosses the ball's (the player's position when parallel).
  virtual sv::Vector3 Calculate2DIntersectionPoint(const sv::Vector3& ballPosition,
                                                   const sv::Vector3& ballVelocity,
                                                   const sv::Vector3& playerPosition,
                                                   const sv::Vector3& playerVelocity) const = 0;
  // Sends the ball along a gravity arc from start to end at the horizontal speed, bent
  // sideways by the scene's after-hit curve times `bend`.
  virtual void LaunchBallAfterHit(const sv::Vector3& start, const sv::Vector3& end, float speed,
                                  float bend) = 0;

  virtual void SetFielderForGroundBall(int iWhichPosition) = 0;
  virtual void SetSingleTypeIsGrounder(bool bGrounder) = 0;
  // Stores the run direction across the line from home plate to the fielder's location.
  virtual void SetFielderDirectionForHardGrounder(const sv::Vector3& fielderPosition) = 0;
  virtual sv::Vector3 FielderDirectionForHardGrounder() const = 0;
  virtual void SetFielderDirectionForInfielderFeigningCatch(
      const sv::Vector3& fielderPosition) = 0;
  virtual void SetInfielderToFeignAtOutfieldSingle(int iWhichPosition, float fTime) = 0;
  virtual void SetFielderToPursueHomeRunOrExtraBaseHit(int iWhichPosition) = 0;
  virtual void SetSecondaryFielderToPursueHomeRunOrExtraBaseHit(int iWhichPosition) = 0;
  // The turn about the vertical axis of a double bouncing off the wall.
  virtual void SetAngleDouble(float yawDegrees) = 0;

  // The camera follows the play in the infield view, or stays where it is.
  virtual void SetCameraBunt() = 0;
  virtual void SetCameraFreeze() = 0;

 protected:
  ~BattedBallField() = default;
};

}  // namespace baseball

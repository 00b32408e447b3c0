#pragma once

namespace baseball {

class AtBatDriver;
class Ball;
class CameraManagerBaseBall;
class TargetBox;

// The pieces every ballpark scene is set with: the sun, the match camera with its batting and
// pitching views, the ball and the strike-zone box over home plate.
class FieldRig {
 public:
  static void Sun();
  // Without a driver the camera keeps the batting view.
  static CameraManagerBaseBall& Camera(AtBatDriver* driver);
  static Ball& MatchBall();
  static TargetBox& StrikeZone();
};

}  // namespace baseball

#pragma once

namespace baseball {

class AtBatDriver;
class Ball;
class CameraManagerBaseBall;
class FieldingManager;
class PlayerOutfitManager;
class TargetBox;

// The field of a match scene: the sun, the ballpark with its stands, the match camera with its
// batting and pitching views, the ball with its shadow, the thirteen figures made and dressed by
// the outfit manager (with the catcher's gear), the strike-zone box and the fielding director
// on the object "Field". The camera asks the driver who plays the pitch.
struct MatchFieldBuilder {
  struct Parts {
    FieldingManager* director = nullptr;
    CameraManagerBaseBall* camera = nullptr;
    Ball* ball = nullptr;
    TargetBox* box = nullptr;
    PlayerOutfitManager* outfits = nullptr;
  };
  static Parts Build(AtBatDriver& driver);
  // The match ball with its shadow, swept so a hard-hit ball meets the thin outfield wall.
  static Ball& MakeBall();
  // The pieces a scene with its own figures builds the field of.
  static void MakeSun();
  // Without a driver the camera keeps the batting view.
  static CameraManagerBaseBall& MakeCamera(AtBatDriver* driver);
  static TargetBox& MakeStrikeZone();
};

}  // namespace baseball

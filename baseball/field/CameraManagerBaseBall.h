#pragma once
#include <string_view>
#include <vector>

#include "baseball/foundation/common/MonoInstance.h"
#include "baseball/match/MatchCamera.h"
#include "baseball/field/BottomEdgeCut.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace sv {
class Camera;
class Transform;
class UITweener;
}  // namespace sv

namespace baseball {

class AppManager;
class AtBatDriver;
class Ball;
class BaseballSim;
class RulesRandom;

// The angles of the batted ball the follow camera aims by: where it was hit (0 the first-base
// line, 90 the third-base line) and the angle the camera turns by. The match's rules engine or
// the batting challenge gives them.
class BattedBallAngles {
 public:
  virtual float fFinalHitAngleUsed() const = 0;
  virtual float fCameraRelativeHitAngle() const = 0;

 protected:
  ~BattedBallAngles() = default;
};

// The match camera, on the camera object itself: a fixed batting or pitching view between
// pitches, a scripted opening at the start of a game, and once the ball is hit the infield
// view, a freeze, or a follow that trails the ball (then the fielder who has it) from behind,
// turns toward the hit and stops short of the wall. It moves every physics step.
class CameraManagerBaseBall : public MonoInstance<CameraManagerBaseBall>, public MatchCamera {
 public:
  static constexpr std::string_view kClassName = "CameraManagerBaseBall";

  enum class State : int {
    GoExtraBase = 0,
    Batting = 1,
    FollowingBall = 2,
    FollowingPlayer = 3,
    InField = 4,
    BaseCloseUp = 5,
    Freeze = 6,
    FreezeButRotateToKeepBallOnScreen = 7,
  };

  // Unset components read as the scene's instances. Without a driver (the batting challenge)
  // the views are the batting one; without angles the rules engine's serve.
  struct Links {
    sv::Ref<AppManager> app;
    sv::Ref<BaseballSim> sim;
    sv::Ref<Ball> ball;
    AtBatDriver* driver = nullptr;
    const BattedBallAngles* angles = nullptr;
    RulesRandom* random = nullptr;
  };
  Links links;

  static constexpr float kBattingFov = 75, kPitchingFov = 10;
  static constexpr float FOLLOW_BALL_TO_FOLLOW_PLAYER_COMPLETE_TIME_DELTA = 0.05f;
  static constexpr float MAX_FOLLOW_BALL_CAMERA_ROTATION_FAST_RATE = 45;
  static constexpr float MAX_FOLLOW_BALL_CAMERA_ROTATION_STANDARD_RATE = 25;
  static constexpr float CAMERA_FOLLOW_BALL_TYPICAL_MAX_SPEED = 100;
  static constexpr float CAMERA_INSANE_MAX_SPEED_WHILE_ROTATING = 1000;
  static constexpr float STARTING_TO_GET_CLOSE_TO_WALL_DIST = 90;
  static constexpr float CLOSE_TO_WALL_DIST = 8;
  static constexpr float BALL_FOLLOWING_OFFSET_PULL_BACK_FAR_X_OR_Z_GOAL = -105;
  static constexpr const char* kOpeningClip = "begin";

  State state = State::Batting;
  sv::Ref<sv::Camera> cachedCamera;
  sv::Ref<sv::Transform> cachedTransform;
  // The second camera that draws the near layer; it always gets the same field of view.
  sv::Ref<sv::Camera> nearCamera;
  // The batting and the pitching view.
  sv::Ref<sv::Transform> cameraHit, cameraThrow;
  sv::Ref<Ball> ballToFollow;
  // Set while the rules engine launches the batted ball: the infield view or a freeze.
  bool bBunt = false, bFreeze = false;
  float fCameraSpeed = 5;
  float fHitAngle = 0;
  sv::Vector3 currentFollowingOffset;
  sv::Vector3 BallFollowingOffsetBat{-1, 2, -1};
  sv::Vector3 BallFollowingOffsetGoal{-1, 5, -1};
  // Yaw in degrees; 45 looks straight out to centre field.
  float fFollowBallCameraCurrentFacingAngle = 45;
  float fFollowBallCameraFacingAngleDesired = 45;
  bool bFollowBallCameraAllowFastRotation = false;
  float fFollowBallCameraPlayerWeight = 0;
  // The figure who has or had the ball during the follow.
  sv::Ref<sv::Transform> playerWhoHasOrHadBallInFollowBallCamera;
  sv::Vector3 followBallWallPoint;
  sv::Vector3 v3CameraInFieldPosition{-3, 5, -3};
  sv::Vector3 v3CaneraExtraBasePosition{-7, 8, -7};
  std::vector<sv::Ref<sv::UITweener>> tweens;

  void Awake() override;
  void FixedUpdate() override;
  // After the figures have moved: the follow leaves out what it would cut at its bottom edge.
  void LateUpdate() override;
  void OnDisable() override { bottomEdge_.ShowAll(); }
  const sv::MethodTable& Methods() const override;

  void SetFov(int num);
  void Reset();
  void SetHit() override;
  void ShowStart();
  void EndStart();
  void StartHitBall();
  void FollowBall(Ball* ball, const sv::Vector3& v3WallPoint);
  void FollowBallWithCameraRotating(Ball* ball, const sv::Vector3& v3WallPoint, float fHitAngle,
                                    bool bAllowLongerPullBackOnRotation);
  static float GetWallWeightForFollowingBallCamera(const sv::Vector3& v3BallPos,
                                                   const sv::Vector3& v3WallPos);
  void SwitchToFreeze() override { state = State::Freeze; }
  void FollowBall(Ball* ball);
  // The match ball toward a point on the wall: the throw of a steal or a pick-off.
  void FollowBall(sv::Vector3 wallPoint) override { FollowBall(links.ball.get(), wallPoint); }
  void SwitchToInField(Ball* ball, float fAngle);
  void SwitchToGoExtraBase(Ball* ball);

 private:
  void View(const sv::Transform* at, int fov);
  void StepInField(float dt);
  void StepGoExtraBase(float dt);
  void StepFollowingBall(float dt);
  sv::Vector3 FollowedPoint(float dt);
  AppManager* App() const;
  BaseballSim* Sim() const;

  BottomEdgeCut bottomEdge_;
};

}  // namespace baseball

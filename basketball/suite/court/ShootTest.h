#pragma once
#include <string>
#include <string_view>

#include "basketball/suite/court/ShootBase.h"

namespace suite {

// The human shooter: the ball rises into the thrower's hands at each new position, follows
// the finger (lifting as it moves up, turning to the point of the court under it), and a
// swipe up of more than a fifth of the screen throws it, farther the longer the swipe. It
// hands every new position to the shot camera and waits for it before the next ball.
class ShootTest : public ShootBase {
 public:
  static constexpr std::string_view kClassName = "ShootTest";
  static constexpr float kThrowSeconds = 1.03f;
  static constexpr float kFigureStays = 0.5f;
  static constexpr float kGoalPause = 0.5f;
  // Where the thrower stands under the ball, in the ball's frame.
  static const sv::Vector3 kFigureOffset;
  static sv::Ref<ShootTest> instance;
  static sv::Event<sv::Vector3> EventCameraPosChange;
  static sv::Event<bool> EventBallIsReady;

  bool _ballIsReady = false;
  bool _cameraIsReady = false;
  sv::Vector3 _beginPos, _curPos;
  int comb = 0;
  sv::Ref<sv::Transform> _cameraDefaultLook;
  sv::Vector3 _cameraDeltaPos{0.6f, 0.5f, -3.0f};
  float _verticalMoveConstant = 0.5f;
  float _rotateHorizontalDeg = 30;
  float _rotateVerticalDeg = 30;
  float _forceFactor = 1;
  std::string Player;
  sv::Ref<sv::GameObject> CurrentPlayer;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void FixedUpdate() override;

  void Init() override;
  void ResetPos() override;
  void ResetPos(float angle, float z) override;
  void ResetPos(float angle, float z, PositionDirection dir) override;
  void ClearBalls() override;
  void OnGoal(GoalType type) override;
  void OnFail() override;

  void mouseBegin(const sv::Vector3& p);
  void mouseMove(const sv::Vector3& p);
  void mouseEnd(const sv::Vector3& p);
  void BallMoveBack();
  void BallResetPos();
  // A throw is on its way (the figure's wind-up before the launch).
  bool IsThrowing() const { return throwTimer_ >= 0; }
  bool ShotPending() const override { return BallIsShooting() || IsThrowing(); }

 private:
  void ResetCamera(float angle, float z, PositionDirection dir);
  void ResetBall();
  void InitPlayer();
  void ShootWithAnim();
  void Shoot();
  void TellCameraBall();

  struct Pending {
    float angle = 0, z = 0;
    PositionDirection dir = PositionDirection::CENTER;
  };
  Pending pending_;
  float goalWait_ = -1;     // counting down to ResetCamera after a goal
  bool waitCamera_ = false;  // checking after each physics step for ResetBall
  float throwTimer_ = -1;   // counting up to the launch
  bool rising_ = false;      // the ball is on its way to the shoot point
};

}  // namespace suite

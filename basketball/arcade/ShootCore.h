#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace sv {
class Rigidbody;
class Transform;
}  // namespace sv

namespace arcade {

// A swipe shooter on its own, on the ball: the ball waits at a random spot in front of the
// hoop; a drag that moves up far enough launches it towards the point under the finger (during
// the drag, not on release); its forward speed stays constant through the flight; a floor
// contact puts the next ball in place. Its scene runs the physics at a finer step, and the
// steps it found are put back when the scene ends.
class ShootCore : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "ShootCore";
  static constexpr const char* kBallTag = "BasketBall";
  static constexpr const char* kFloorTag = "Floor";
  static constexpr float kMaximumFrameStep = 0.2f;
  static constexpr float kPhysicsStep = 0.008f;
  // The sideways launch speed is at most this many times the forward one.
  static constexpr float kMostSideRatio = 3;
  static sv::Ref<ShootCore> share;

  sv::Ref<sv::Rigidbody> _ball;
  sv::Ref<sv::Transform> _ringTrans;
  float _zVelocity = 10;
  float _yVelocity = 10;
  float _flyTime = 2;
  float _distanceMinX = -6;
  float _distanceMaxX = 6;
  float _distanceMinZ = 1;
  float _distanceMaxZ = 6;
  float minDistance = 100;
  float factorUpConstant = 16.32f;
  float factorDownConstant = 5.76f;
  float factorLeftRightConstant = 15.04f;
  float factorUp = 0.012f;
  float factorDown = 0.003f;
  float factorLeftRight = 0.025f;
  bool _isShooting = false;
  bool _isShoot = false;
  bool _enableTouch = true;
  bool _isInTutorial = false;
  float screenWidth = 0;
  float screenHeight = 0;
  sv::Vector3 beginPos;
  sv::Vector3 _prePos;
  sv::Vector3 _curPos;
  sv::Vector3 ballVelocity;

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const sv::Collision& collision) override;

  virtual void reset();
  virtual void reset(float x, float z);
  void enableTouch() { _enableTouch = true; }
  void disableTouch() { disableAtFrameEnd_ = true; }
  void mouseBegin(const sv::Vector3& p);
  void mouseMove(const sv::Vector3& p);
  void mouseEnd() {}
  void calculateFactors();
  float BallPositionZ() const { return _ballPostitionZ; }
  float BallPositionX() const { return _ballPostitionX; }

 private:
  void Launch(const sv::Vector3& target);

  float _ballPostitionZ = -22;
  float _ballPostitionX = 0;
  sv::Ref<sv::Transform> parent_;
  bool disableAtFrameEnd_ = false;
};

}  // namespace arcade

#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/time/Routine.h"
#include "sports/soccer/Area.h"

namespace sv {
class Camera;
class Rigidbody;
class TrailRenderer;
class Transform;
struct Collision;
}  // namespace sv

namespace soccer {

// The swipe kick, on the ball's object. Each turn places the ball on a free-kick spot facing
// the goal; an upward swipe long enough aims at the point under the finger and kicks, the rest
// of the swipe steers the ball until it nears the goal line, and the forward speed is held until
// the shot is over (the goal judge decides, or the ball meets a player, an obstacle, the net or
// the wall).
class Shoot : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "Shoot";

  static sv::Ref<Shoot> share;
  static sv::Event<> EventShoot;
  static sv::Event<float> EventChangeSpeedZ;
  static sv::Event<float> EventChangeBallZ;
  static sv::Event<float> EventChangeBallX;
  static sv::Event<float> EventChangeBallLimit;
  static sv::Event<const sv::Collision&> EventCollision;
  static sv::Event<> EventDidPrepareNewTurn;

  // Scene settings.
  float _ballControlLimit = 6;
  sv::Ref<sv::Rigidbody> _ball;
  sv::Ref<sv::GameObject> _ballTarget;
  sv::Ref<sv::GameObject> _ballShadow;
  sv::Ref<sv::TrailRenderer> _effect;  // the ball's trail
  // The frame turned each turn to face the goal; the kick's velocity is read in it.
  sv::Ref<sv::Transform> _ballParent;
  float minDistance = 100;
  float factorUp = 0.012f;
  float factorDown = 0.003f;
  float factorLeftRight = 0.025f;
  float factorLeftRightMultiply = 0.8f;
  float _zVelocity = 24;
  float _speedMin = 18;
  float _speedMax = 30;
  float _distanceMinZ = 0, _distanceMaxZ = 0, _distanceMinX = 0, _distanceMaxX = 0;
  bool _enableTouch = true;
  bool _isInTutorial = false;
  // The rugby variant: the kicker figure (its animator's trigger "Go" kicks), the ball in its
  // hands and the kicked ball.
  sv::Ref<sv::GameObject> Player, temp, temp2;

  // Turn state.
  bool _isShooting = false;
  bool _isShoot = false;
  bool _canControlBall = false;
  sv::Vector2 beginPos, _prePos, _curPos;
  float screenWidth = 0, screenHeight = 0;
  sv::Vector3 ballVelocity;

  float BallPositionX() const { return _ballPostitionX; }
  float BallPositionZ() const { return _ballPostitionZ; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void OnCollisionEnter(const sv::Collision& collision) override;

  virtual void goalEvent(bool isGoal, Area area);
  // Prepares a turn at a random spot, or at (x, z).
  virtual void reset();
  virtual void reset(float x, float z);

  void mouseBegin(sv::Vector2 pos);
  void mouseMove(sv::Vector2 pos);
  void mouseEnd();
  void enableTouch() { _enableTouch = true; }
  // From the end of this frame the finger no longer kicks or steers; in a rugby scene the
  // figure kicks the ball off its hands.
  void disableTouch();
  // The trail shows the last second of flight again.
  void enableEffect();

  const sv::MethodTable& Methods() const override;

 protected:
  // The pointer and the held forward speed, each frame of a live turn.
  void HandlePointer();
  // Directions in and out of the frame that faces the goal.
  sv::Vector3 InFrame(const sv::Vector3& world) const;
  sv::Vector3 FromFrame(const sv::Vector3& local) const;

 private:
  void calculateFactors();
  sv::Routine _disableTouch();
  sv::Routine BallCall();
  sv::Routine meshscall();
  void Kick(sv::Vector2 swipe);
  void Steer();

  float _ballPostitionX = 0;
  float _ballPostitionZ = -22;
};

}  // namespace soccer

#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "basketball/suite/court/GoalDecision.h"
#include "basketball/suite/court/ShotArc.h"
#include "basketball/suite/court/ShotTypes.h"
#include "basketball/suite/data/GameSoundController.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"

namespace sv {
class Collider;
class Rigidbody;
class Transform;
struct Collision;
}  // namespace sv

namespace suite {

class BallCore;
class GameController;

// A shooter standing at the hoop's shooting origin: it keeps a pool of balls, places itself at
// an angle and distance around the origin, launches the current ball on the arc that reaches
// ring height after the flight time, and decides the shot from the ball's contacts.
class ShootBase : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "ShootBase";
  static sv::Event<GoalType, ShootBase*> EventOnGoal;
  static sv::Event<ShootBase*> EventOnFail;
  static sv::Event<ShootBase*> EventShoot;

  ShootorType _shootorType = ShootorType::PLAYER;
  bool _gameStart = false;
  bool _ballFire = false;
  sv::Vector3 _shootPoint;
  std::vector<sv::Ref<sv::GameObject>> _balls;
  // The match controller, taken by Init.
  sv::Ref<GameController> _controller;
  sv::Ref<BallCore> _currentBall;
  sv::Ref<sv::Rigidbody> _ballBody;
  std::string _ballTemplate;
  // Put on every new ball when set: the look of the ball in use.
  sv::MaterialPtr _ballMat;
  sv::Ref<sv::Transform> _ringTrans;
  float _zVelocity = 10;
  float _yVelocity = 10;
  float _flyTime = 2;
  float damping = 8;
  ShotArc::Settings arc;

  void OnEnable() override;
  void OnDisable() override;
  // Ends a shot whose ball has come to rest, or stayed in play too long, as a miss.
  void FixedUpdate() override;

  virtual void Init();
  virtual void ResetPos() {}
  virtual void ResetPos(float angle, float z) {}
  virtual void ResetPos(float angle, float z, PositionDirection dir);
  virtual void ClearBalls();
  virtual void OnGoal(GoalType type);
  virtual void OnFail();

  ShootorType SType() const { return _shootorType; }
  bool BallIsShooting() const { return decision_.isShooting(); }
  // A shot is in the air or on its way there.
  virtual bool ShotPending() const { return BallIsShooting(); }
  bool BallFire() const { return _ballFire; }
  void SetBallFire(bool on);
  virtual void OnGameStart(bool on) { _gameStart = on; }
  void ShootReset() { decision_.ShootReset(); }
  const GoalDecision& decision() const { return decision_; }
  void PoolBall();

 protected:
  // Puts the current ball at the shoot point, kinematic, still and unturned, and active.
  void PlaceBall();
  // The launch: the current ball leaves on the arc and spins about its own x axis.
  void LaunchArc();

 private:
  void addBall();
  void OnHit(BallCore* ball, const sv::Collision& collision);
  void OnTouch(BallCore* ball, const sv::Collision& collision);
  void OnPass(BallCore* ball, sv::Collider& other);
  void Resolve(GoalDecision::Outcome outcome);
  // One of the sound controller's impact clips on the current ball.
  void Impact(std::vector<Clip> GameSoundController::*clips, float volume);

  GoalDecision decision_;
};

}  // namespace suite

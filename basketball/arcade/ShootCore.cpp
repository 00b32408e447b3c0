/*
 * Turns an upward drag into a timed throw. reset() places the ball and works out the forward and
 * upward speeds that reach the ring in _flyTime; Update() feeds the pointer to mouseBegin() and
 * mouseMove(), and the latter calls Launch() once the drag qualifies. _isShoot separates the
 * waiting ball from the flying one, and a floor contact leads back to reset(). The ball's parent
 * is the frame for aiming and speeds, so it must be in place when Awake() stores it.
 */
#include "basketball/arcade/ShootCore.h"

#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/log/Debug.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"

namespace arcade {
namespace {

constexpr float kRayLength = 100;
constexpr float kDesignHeight = 960;
constexpr float kDesignMinDistance = 100;

}  // namespace

sv::Ref<ShootCore> ShootCore::share;

void ShootCore::Awake() {
  share = this;
  _isShooting = true;
  parent_ = transform()->parent();
}

void ShootCore::Start() {
  sv::Time::SetMaximumDeltaTime(kMaximumFrameStep);
  sv::Time::SetFixedDeltaTime(kPhysicsStep);
  calculateFactors();
  reset();
}

void ShootCore::calculateFactors() {
  screenHeight = static_cast<float>(sv::Screen::height());
  screenWidth = static_cast<float>(sv::Screen::width());
  if (screenHeight <= 0 || screenWidth <= 0) return;
  factorUp = factorUpConstant / screenHeight;
  factorLeftRight = factorLeftRightConstant / screenWidth;
  // Scales the shortest drag with the screen: 100 pixels at a height of 960 become 200 at 1920.
  minDistance = screenHeight * kDesignMinDistance / kDesignHeight;
  sv::Debug::Log("ShootCore: screen " + std::to_string(screenWidth) + " x " +
                 std::to_string(screenHeight) + ", factors up " + std::to_string(factorUp) +
                 ", down " + std::to_string(factorDown) + ", left-right " +
                 std::to_string(factorLeftRight) + ", min distance " + std::to_string(minDistance));
}

void ShootCore::reset() {
  // The negated z range, -6 to -1 by default, keeps the ball on the near side of the hoop.
  reset(-sv::Random::Range(_distanceMinX, _distanceMaxX),
        -sv::Random::Range(_distanceMinZ, _distanceMaxZ));
}

void ShootCore::reset(float x, float z) {
  sv::Debug::Log("<color=#c3ff55>Reset Ball Pos, x = " + std::to_string(x) +
                 ", z = " + std::to_string(z) + "</color>");
  _ballPostitionX = x;
  _ballPostitionZ = z;
  _isShoot = false;
  _isShooting = true;
  if (_ball) {
    // Kinematic, the ball hangs in place against gravity until Launch() frees it.
    _ball->SetIsKinematic(true);
    _ball->SetVelocity(sv::Vector3::zero());
    _ball->SetAngularVelocity(sv::Vector3::zero());
  }
  // Flight leaves the ball turned. Launch() measures the target in the ball's own axes, which must
  // match the parent's again.
  transform()->SetLocalRotation(sv::Quaternion::identity());
  const sv::Vector3 d = sv::Vector3(-x, 0, -z).normalized();
  if (parent_) {
    // Turns the parent to face from (x, z) towards its origin. For x = -3, z = -3 the direction
    // angle is 45, so the yaw is 90 - 45 = 45 degrees. x affects only this bearing; the ball's
    // distance is |z|, here 3.
    parent_->SetLocalEulerAngles({0, 90 - std::atan2(d.z, d.x) * sv::Mathf::Rad2Deg, 0});
  }
  transform()->SetLocalPosition({0, 0, z});
  _zVelocity = std::abs(transform()->localPosition().z) / _flyTime;
  const float ring = _ringTrans ? _ringTrans->localPosition().y : 0;
  // Solves height = v * t + g * t² / 2 for v. With the ring at 1.85, gravity at -9.81 and 2 s of
  // flight, v = (1.85 + 19.62) / 2, about 10.7. _flyTime must not be 0.
  _yVelocity = (ring - 0.5f * sv::Physics::gravity().y * _flyTime * _flyTime) / _flyTime;
}

void ShootCore::Update() {
  if (!_isShooting) return;
  if (_enableTouch && !_isInTutorial) {
    if (sv::Input::GetMouseButtonDown(0)) mouseBegin(sv::Input::mousePosition());
    else if (sv::Input::GetMouseButton(0)) mouseMove(sv::Input::mousePosition());
  }
  if (_isShoot && _ball && parent_) {
    // Only the forward part is rewritten, in the parent's axes; gravity and bounces still act on
    // the other two.
    sv::Vector3 local = parent_->InverseTransformDirection(_ball->velocity());
    local.z = _zVelocity;
    _ball->SetVelocity(parent_->TransformDirection(local));
  }
}

void ShootCore::LateUpdate() {
  // disableTouch() takes effect here, so input already due in this frame's Update() is still
  // handled.
  if (disableAtFrameEnd_) {
    disableAtFrameEnd_ = false;
    _enableTouch = false;
  }
  if (static_cast<float>(sv::Screen::height()) != screenHeight) calculateFactors();
}

void ShootCore::FixedUpdate() {
  if (_ball) ballVelocity = _ball->velocity();
}

void ShootCore::mouseBegin(const sv::Vector3& p) {
  _prePos = p;
  _curPos = p;
  beginPos = p;
}

void ShootCore::mouseMove(const sv::Vector3& p) {
  if (p == _curPos) return;
  _prePos = _curPos;
  _curPos = p;
  const sv::Vector3 d = p - beginPos;
  // The distance is measured from where the press began, so a slow drag adds up over many frames;
  // a ball in flight ignores it.
  if (_isShoot || d.y <= 0 || d.magnitude() < minDistance) return;
  sv::Camera* camera = sv::Camera::main();
  if (!camera) return;
  sv::RaycastHit hit;
  // The ray needs a collider under the finger. On a miss, or on the ball itself, nothing is
  // launched and the next movement tries again.
  if (!sv::Physics::Raycast(camera->ScreenPointToRay(p), hit, kRayLength)) return;
  if (!hit.gameObject || hit.gameObject->CompareTag(kBallTag)) return;
  Launch(hit.point);
}

// Towards the point under the finger: its direction about the vertical picks the sideways
// speed, bounded so that a point almost level with the ball cannot fling it off sideways.
void ShootCore::Launch(const sv::Vector3& target) {
  _isShoot = true;
  if (!_ball || !parent_) return;
  _ball->SetIsKinematic(false);
  sv::Vector3 local = transform()->InverseTransformPoint(target);
  local.y = 0;
  local = local.normalized();
  const float a = std::atan2(local.z, local.x) * sv::Mathf::Rad2Deg;
  // tan(90 - a) is sideways over forward: a target at local (1, 0, 2) gives 0.5, so the ball
  // drifts at half its forward speed.
  const float side = sv::Mathf::Clamp(std::tan((90 - a) * sv::Mathf::Deg2Rad), -kMostSideRatio,
                                      kMostSideRatio);
  _ball->SetVelocity(parent_->TransformDirection({_zVelocity * side, _yVelocity, _zVelocity}));
  _ball->SetAngularVelocity({_yVelocity, 0, 0});
}

void ShootCore::OnCollisionEnter(const sv::Collision& collision) {
  if (!collision.gameObject || !collision.gameObject->CompareTag(kFloorTag)) return;
  _isShooting = false;
  reset();
}

}  // namespace arcade

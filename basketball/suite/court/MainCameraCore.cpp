/*
 * Drives the shot camera through two flags: _isLookAtHoop turns it gradually back to its target,
 * and _isLookAtBall flies it towards the ring. UpdateCamera handles the finger and has to be
 * called regularly, while FixedUpdate does the turning and the flight. Both aiming and flight
 * start from _startPos and _startRotation, so OnCameraPosChange must set these before a shot. The
 * finger aims just while both the camera and the ball are ready.
 */
#include "basketball/suite/court/MainCameraCore.h"

#include "basketball/suite/court/ShootTest.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/time/Time.h"
#include "platform/tween/Tweens.h"

namespace suite {

sv::Ref<MainCameraCore> MainCameraCore::share;
sv::Event<bool> MainCameraCore::EventCameraReady;

namespace {

bool OffScreen(const sv::Vector3& p) {
  return p.x < 0 || p.x > sv::Screen::width() || p.y < 0 || p.y > sv::Screen::height();
}

}  // namespace

void MainCameraCore::Awake() { share = this; }

void MainCameraCore::OnEnable() {
  // The lambdas hold this object, so OnDisable must remove them under the same key.
  ShootTest::EventCameraPosChange.Subscribe(this, [this](sv::Vector3 p) { OnCameraPosChange(p); });
  ShootTest::EventBallIsReady.Subscribe(this, [this](bool ready) { OnBallIsReady(ready); });
}

void MainCameraCore::OnDisable() {
  ShootTest::EventCameraPosChange.Unsubscribe(this);
  ShootTest::EventBallIsReady.Unsubscribe(this);
}

void MainCameraCore::UpdateCamera() {
  const sv::Vector3 p = sv::Input::mousePosition();
  if (_cameraIsReady && _ballIsReady) {
    if (sv::Input::GetMouseButtonDown(0)) mouseBegin(p);
    if (sv::Input::GetMouseButton(0)) mouseMove(p);
    if (sv::Input::GetMouseButtonUp(0)) mouseEnd();
  } else if (sv::Input::GetMouseButton(0)) {
    // A finger held down before everything is ready drags its start point along, so aiming begins
    // with no offset instead of a jump.
    _touchBeginPos = _touchCurPos = p;
  }
}

void MainCameraCore::mouseBegin(const sv::Vector3& p) { _touchBeginPos = _touchCurPos = p; }

void MainCameraCore::mouseMove(const sv::Vector3& p) {
  _isLookAtHoop = false;
  _touchCurPos = p;
  if (OffScreen(p)) {
    // Off the screen the camera goes back to the hoop, and the start point follows the finger, so
    // coming back begins a fresh drag.
    _isLookAtHoop = true;
    _touchBeginPos = _touchCurPos;
    return;
  }
  const sv::Vector3 d = _touchCurPos - _touchBeginPos;
  // The drag counts as a share of the screen height: 100 of 1000 pixels gives 0.1, which is 3
  // degrees at a _verticalDeg of 30. The limits allow 12 degrees one way and 6 the other.
  const float c = sv::Mathf::Clamp(d.y / sv::Screen::height(), -0.2f, 0.4f);
  // The offset is added to the starting rotation, not the present one, so the same drag aims at
  // the same angle however many frames it takes.
  const sv::Vector3 euler = _startRotation.eulerAngles() +
                            sv::Vector3(-c * _verticalDeg, d.x / sv::Screen::width() * _horizantalDeg, 0);
  transform()->SetRotation(sv::Quaternion::Slerp(transform()->rotation(), sv::Quaternion::Euler(euler),
                                                 damping * sv::Time::deltaTime()));
}

void MainCameraCore::mouseEnd() {
  _isLookAtHoop = true;
  _touchBeginPos = _touchCurPos;
}

void MainCameraCore::reset() {
  _isLookAtHoop = true;
  _isLookAtBall = false;
  // The move comes first because LookAtHoop works out the rotation from the camera's position.
  SmoothMove();
  LookAtHoop();
}

// The camera jumps to its viewpoint at once, with no easing. This also makes it ready again after
// LookAtBall.
void MainCameraCore::SmoothMove() {
  _cameraIsReady = true;
  EventCameraReady.Raise(true);
  transform()->SetPosition(_startPos);
}

void MainCameraCore::LookAtHoop() {
  _isLookAtHoop = false;
  if (_lookAtTarget) transform()->SetRotation(LookingAt(transform()->position(), _lookAtTarget->position()));
}

void MainCameraCore::LookAtBall() {
  // The flight time restarts so that the curve is read from its beginning, and the camera stays
  // unready until SmoothMove.
  _dt = 0;
  _isLookAtHoop = false;
  _isLookAtBall = true;
  _cameraIsReady = false;
  EventCameraReady.Raise(false);
}

void MainCameraCore::Shake() {
  // FollowBall sets the position on each step and would overwrite the dip, so it pauses for the
  // tween: 0.15 s down and 0.15 s back. The callback holds a Ref and tests it, as the camera may
  // be gone by then.
  _isLookAtBall = false;
  sv::Tweens::LocalMove(*transform(), {0, -0.15f, 0}, 0.15f)
      .SetRelative()
      .SetEase(sv::Ease::OutQuad)
      .SetLoops(2, sv::LoopType::Yoyo)
      .OnComplete([self = sv::Ref<MainCameraCore>(this)] {
        if (self) self->_isLookAtBall = true;
      });
}

void MainCameraCore::OnCameraPosChange(const sv::Vector3& position) {
  _startPos = position;
  if (_lookAtTarget) _startRotation = LookingAt(position, _lookAtTarget->position());
}

void MainCameraCore::SetRing(sv::Transform* ring) {
  _ringTrans = ring;
  // The end point is in the frame of the ring's parent, and FollowBall converts it to world space.
  // A ring at local height 3 gives a height of 3.8.
  if (ring) _cameraEndPos = {0, ring->localPosition().y + 0.8f, -2.5f};
}

void MainCameraCore::ResetPos() {
  _reset = false;
  if (!_ball) return;
  sv::Transform* parent = _ball->parent();
  // Just the ball's local z is kept, so a sideways step of the ball does not shift the camera.
  // _deltaPos is added after the conversion and so works along the world axes.
  const sv::Vector3 local{0, 0, _ball->localPosition().z};
  sv::Vector3 position = (parent ? parent->TransformPoint(local) : local) + _deltaPos;
  OnCameraPosChange(position);
  if (!share) return;
  share->_isLookAtHoop = true;
  share->_isLookAtBall = false;
  share->SmoothMove();
  share->LookAtHoop();
}

void MainCameraCore::FixedUpdate() {
  const float step = sv::Time::fixedDeltaTime();
  if (_isLookAtHoop && _lookAtTarget) {
    transform()->SetRotation(sv::Quaternion::Slerp(
        transform()->rotation(), LookingAt(transform()->position(), _lookAtTarget->position()),
        step * damping));
  }
  if (_isLookAtBall) FollowBall(step);
  // ResetPos clears the flag before anything else, so a request is used up even when there is no
  // ball.
  if (_reset) ResetPos();
}

void MainCameraCore::FollowBall(float step) {
  if (!_ball || !_ringTrans) return;
  _dt += step;
  transform()->SetRotation(sv::Quaternion::Slerp(
      transform()->rotation(), LookingAt(transform()->position(), _ringTrans->position()),
      step * _moveSpeed));
  sv::Transform* frame = _ringTrans->parent();
  const sv::Vector3 end = frame ? frame->TransformPoint(_cameraEndPos) : _cameraEndPos;
  const sv::Vector3 delta = end - _startPos;
  const float p = _curve.Evaluate(_dt);
  const auto f = [](float v) { return sv::Mathf::Clamp01(v); };
  // Each step is worked out from _startPos rather than the present position, so no error builds
  // up. x and z follow the curve directly, while the height goes through _movePath as well.
  // Clamping holds the camera at the end point once the curve is done.
  transform()->SetPosition(_startPos + sv::Vector3(delta.x * f(p), delta.y * f(_movePath.Evaluate(p)),
                                                   delta.z * f(p)));
}

sv::Quaternion MainCameraCore::LookingAt(const sv::Vector3& from, const sv::Vector3& to) const {
  const sv::Vector3 forward = to - from;
  // Two equal points give no direction to look in, so the present rotation is kept.
  return forward.sqrMagnitude() > 0 ? sv::Quaternion::LookRotation(forward) : transform()->rotation();
}

}  // namespace suite

#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace sv {
class Transform;
}

namespace suite {

// The shot camera: it stands behind each new shooting position looking at the hoop, turns
// with the finger while the player aims, flies after a launched ball towards a point above
// and in front of the ring, and dips on a clean goal. It is ready for the next ball only while
// it stands at its viewpoint.
class MainCameraCore : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "MainCameraCore";
  static sv::Ref<MainCameraCore> share;
  static sv::Event<bool> EventCameraReady;

  sv::Ref<sv::Transform> _ball;
  sv::Ref<sv::Transform> _lookAtTarget;
  float _horizantalDeg = 45;
  float _verticalDeg = 30;
  float damping = 6;
  sv::AnimationCurve _curve = sv::AnimationCurve::EaseInOut(0, 0, 1.2f, 1);
  sv::AnimationCurve _movePath = sv::AnimationCurve::Linear(0, 0, 1, 1);
  sv::Vector3 _touchBeginPos, _touchCurPos;
  bool _isLookAtHoop = true;
  bool _isLookAtBall = false;
  sv::Vector3 _startPos;
  sv::Quaternion _startRotation;
  bool _cameraIsReady = false;
  bool _ballIsReady = false;
  sv::Ref<sv::Transform> _ringTrans;
  sv::Vector3 _cameraEndPos;
  float _moveSpeed = 2;
  float _dt = 0;
  sv::Vector3 _deltaPos{0, 0.6f, -1.6f};
  bool _reset = false;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

  void UpdateCamera();
  void mouseBegin(const sv::Vector3& p);
  void mouseMove(const sv::Vector3& p);
  void mouseEnd();
  void reset();
  void SmoothMove();
  void LookAtHoop();
  void LookAtBall();
  void Shake();
  bool IsReady() const { return _cameraIsReady; }
  void OnCameraPosChange(const sv::Vector3& position);
  void OnBallIsReady(bool ready) { _ballIsReady = ready; }
  void SetLookBall(sv::Transform* ball) { _ball = ball; }
  void SetLookDefault(sv::Transform* target) { _lookAtTarget = target; }
  void SetRing(sv::Transform* ring);
  void ResetPos();

 private:
  void FollowBall(float step);
  sv::Quaternion LookingAt(const sv::Vector3& from, const sv::Vector3& to) const;
};

}  // namespace suite

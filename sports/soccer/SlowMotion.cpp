/*
 * Slows time as a chosen kick nears this object. CountKick arms `_slowMotion`, and FixedUpdate
 * starts the effect when the ball comes in range, times it and ends it. Restore resets the time
 * scale only if FixedUpdate had set it.
 */
#include "sports/soccer/SlowMotion.h"

#include "platform/core/Transform.h"
#include "platform/time/Time.h"
#include "sports/soccer/Shoot.h"

namespace soccer {

sv::Ref<SlowMotion> SlowMotion::share;

void SlowMotion::Awake() {
  share = this;
  transform()->SetPosition({});
}

void SlowMotion::Start() {
  Shoot::EventShoot.Subscribe(this, [this] { CountKick(); });
}

void SlowMotion::OnDestroy() {
  Shoot::EventShoot.Unsubscribe(this);
  Restore();
}

void SlowMotion::CountKick() {
  ++_count;
  // A count of zero slows each kick and keeps the divisions below from dividing by zero.
  if (_slowMotionAfterCount == 0) {
    _slowMotion = true;
    return;
  }
  // With a count of 4, kicks one to three divide to 0; the fourth gives 1, and the remainder then
  // sets the count back to 0.
  _slowMotion = _mode == "Always" || (_mode == "Sometimes" && _count / _slowMotionAfterCount == 1);
  _count %= _slowMotionAfterCount;
}

void SlowMotion::Restore() {
  if (_scaled) sv::Time::SetTimeScale(1);
  _scaled = false;
}

void SlowMotion::FixedUpdate() {
  if (!_slowMotion || !_ball) {
    Restore();
    return;
  }
  if (!_slowMotionActive &&
      sv::Vector3::Distance(_ball->position(), transform()->position()) < _slowMotionRange) {
    _slowMotionActive = true;
    _slowMotionTimeCount = 0;
  }
  if (!_slowMotionActive) return;
  // Dividing by the scale counts unscaled seconds: a 0.02 step at scale 0.1 adds 0.2, so a limit
  // of 6 takes about 30 steps.
  _slowMotionTimeCount += sv::Time::fixedDeltaTime() / _slowMotionTimeScale;
  if (_slowMotionTimeCount >= _slowMotionTime) {
    _slowMotionActive = false;
    _slowMotion = false;
    Restore();
    return;
  }
  sv::Time::SetTimeScale(_slowMotionTimeScale);
  _scaled = true;
}

void SlowMotion::reset() {
  _slowMotionActive = false;
  _slowMotion = false;
  SetEnabled(true);
  Restore();
}

void SlowMotion::pause() {
  _currentTimeScale = sv::Time::timeScale();
  SetEnabled(false);
  sv::Time::SetTimeScale(0);
}

void SlowMotion::unPause() {
  SetEnabled(true);
  sv::Time::SetTimeScale(_currentTimeScale);
}

}  // namespace soccer

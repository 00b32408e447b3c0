/*
 * Changes the held speed and the steering depth of the live kicker, with labels that follow two
 * static events. The setters store a value first and then raise its event, so the panel's own
 * label is refreshed through its subscription, just as for a change made elsewhere.
 */
#include "sports/soccer/ShootDebug.h"

#include "sports/soccer/Shoot.h"
#include "sports/soccer/TuningText.h"

namespace soccer {

namespace {
constexpr const char* kSpeedForm = "%05.2f";
constexpr const char* kDepthForm = "%05.2fm";
}  // namespace

void ShootDebug::Start() {
  Shoot::EventChangeSpeedZ.Subscribe(this,
                                     [this](float v) { ShowValue(_labelSpeedZ, kSpeedForm, v); });
  Shoot::EventChangeBallLimit.Subscribe(
      this, [this](float v) { ShowValue(_labelBallLimit, kDepthForm, v); });
  // The events tell only of changes, so the starting values are read once from the kicker, if
  // there is one.
  if (Shoot::share) {
    ShowValue(_labelSpeedZ, kSpeedForm, Shoot::share->_zVelocity);
    ShowValue(_labelBallLimit, kDepthForm, Shoot::share->_ballControlLimit);
  }
}

void ShootDebug::OnDestroy() {
  Shoot::EventChangeSpeedZ.Unsubscribe(this);
  Shoot::EventChangeBallLimit.Unsubscribe(this);
}

void ShootDebug::onValueChange_SpeedZ(float speed) {
  if (Shoot::share) Shoot::share->_zVelocity = speed;
  Shoot::EventChangeSpeedZ.Raise(speed);
}

void ShootDebug::onValueChange_BallLimit(float limit) {
  if (Shoot::share) Shoot::share->_ballControlLimit = limit;
  Shoot::EventChangeBallLimit.Raise(limit);
}

const sv::MethodTable& ShootDebug::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<ShootDebug>()
          .Add("onValueChange_SpeedZ", &ShootDebug::onValueChange_SpeedZ)
          .Add("onValueChange_BallLimit", &ShootDebug::onValueChange_BallLimit);
  return table;
}

}  // namespace soccer

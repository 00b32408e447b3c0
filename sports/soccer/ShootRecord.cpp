/*
 * Records the ball's flight after a kick and plays it back. The kick event clears both lists and
 * starts capture, LateUpdate then either captures or replays one frame, and Replay switches from
 * the first to the second. The two lists grow together, so one index names the same moment in
 * both.
 */
#include "sports/soccer/ShootRecord.h"

#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Rigidbody.h"
#include "sports/soccer/Shoot.h"

namespace soccer {

sv::Ref<ShootRecord> ShootRecord::share;

void ShootRecord::Start() {
  Shoot::EventShoot.Subscribe(this, [this] {
    // A kick during a replay is ignored, since clearing the lists would pull the frames from under
    // `_index`.
    if (shouldReplay) return;
    ballRecordPosRot.clear();
    ballRecordSpeed.clear();
    shouldCapture = true;
  });
}

void ShootRecord::OnDestroy() { Shoot::EventShoot.Unsubscribe(this); }

void ShootRecord::LateUpdate() {
  if (shouldReplay) {
    ReplayFrame();
  } else if (shouldCapture) {
    Capture();
  }
}

void ShootRecord::Capture() {
  const Shoot* kicker = Shoot::share.get();
  if (!kicker || !kicker->_ball) return;
  const sv::Rigidbody& ball = *kicker->_ball;
  // The ball flies toward z = 0 from negative z, so with a limit of 10 capture ends once z passes
  // -5.
  if (!fullRecord && ball.position().z > -kicker->_ballControlLimit / 2) {
    shouldCapture = false;
    return;
  }
  ballRecordPosRot.push_back({ball.position(), ball.rotation().eulerAngles()});
  ballRecordSpeed.push_back({ball.velocity(), ball.angularVelocity()});
}

void ShootRecord::Replay() {
  if (ballRecordPosRot.empty()) return;
  // Without this, capture would resume after the replay and append to the old frames.
  shouldCapture = false;
  shouldReplay = true;
  _index = 0;
}

void ShootRecord::ReplayFrame() {
  Shoot* kicker = Shoot::share.get();
  if (!kicker || !kicker->_ball || ballRecordPosRot.empty()) {
    shouldReplay = false;
    return;
  }
  sv::Rigidbody& ball = *kicker->_ball;
  const BallDataRecord& at = ballRecordPosRot[_index];
  ball.SetPosition(at.first);
  ball.SetRotation(sv::Quaternion::Euler(at.second));
  ball.transform()->SetPositionAndRotation(at.first, sv::Quaternion::Euler(at.second));
  // Zeroed on each replayed frame, so physics does not carry the ball away from the recorded path.
  ball.SetVelocity({});
  ball.SetAngularVelocity({});
  // With three frames the calls show 0, 1 and 2; the third raises the index to 3 and falls through
  // to release the ball.
  if (++_index < ballRecordPosRot.size()) return;
  ball.SetVelocity(ballRecordSpeed.back().first);
  ball.SetAngularVelocity(ballRecordSpeed.back().second);
  shouldReplay = false;
}

const sv::MethodTable& ShootRecord::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<ShootRecord>().Add("Replay", &ShootRecord::Replay);
  return table;
}

}  // namespace soccer

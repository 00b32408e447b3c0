/*
 * Records the keeper from a kick until the next turn is prepared, and plays that back. The shoot
 * event empties the vectors and opens capture; from then on LateUpdate either captures or replays,
 * and replay wins when both flags are set. Capture appends one entry to every vector, so a single
 * index means the same frame in all of them, and ReplayFrame checks the length of positionGK
 * alone. A replay ends through StopReplay, which hands control back.
 */
#include "sports/soccer/GoalKeeperRecord.h"

#include "platform/anim/Animation.h"
#include "platform/anim/AnimationState.h"
#include "platform/core/GameObject.h"
#include "platform/figure/Figure.h"
#include "platform/log/Debug.h"
#include "platform/time/Time.h"
#include "sports/soccer/GoalKeeper.h"
#include "sports/soccer/GoalKeeperHorizontalFly.h"
#include "sports/soccer/GoalKeeperRootMotion.h"
#include "sports/soccer/Shoot.h"

namespace soccer {

sv::Ref<GoalKeeperRecord> GoalKeeperRecord::share;

namespace {
constexpr const char* kStates[] = {GoalKeeper::kIdle, GoalKeeper::kSave, GoalKeeper::kSaveCenter};
}  // namespace

void GoalKeeperRecord::Start() {
  Shoot::EventShoot.Subscribe(this, [this] { StartRecord(); });
  Shoot::EventDidPrepareNewTurn.Subscribe(this, [this] { EndRecord(); });
}

void GoalKeeperRecord::OnDestroy() {
  Shoot::EventShoot.Unsubscribe(this);
  Shoot::EventDidPrepareNewTurn.Unsubscribe(this);
}

void GoalKeeperRecord::StartRecord() {
  // A kick during a replay must not empty the vectors being read.
  if (shouldReplay) return;
  positionGK.clear();
  rotationGK.clear();
  boneLeftRecord.clear();
  boneRightRecord.clear();
  _deltaTimeRecord.clear();
  _clipRecord.clear();
  _timer = sv::Time::time();
  shouldCapture = true;
  sv::Debug::Log("Start Record time : " + std::to_string(_timer));
}

void GoalKeeperRecord::EndRecord() {
  // Covers a turn prepared before the first kick, or after Replay has closed the capture.
  if (!shouldCapture) return;
  shouldCapture = false;
  sv::Debug::Log("End Record time : " + std::to_string(sv::Time::time() - _timer));
}

void GoalKeeperRecord::LateUpdate() {
  if (shouldReplay) {
    ReplayFrame();
  } else if (shouldCapture) {
    Capture();
  }
}

void GoalKeeperRecord::Capture() {
  if (!_transGK) return;
  positionGK.push_back(_transGK->position());
  rotationGK.push_back(_transGK->rotation());
  boneLeftRecord.push_back(armLeft.Read());
  boneRightRecord.push_back(armRight.Read());
  _deltaTimeRecord.push_back(sv::Time::deltaTime());
  ClipFrame clip;
  // The last playing state in kStates wins, so a dive overrides idle: with idle and save both
  // playing, the frame keeps save. With none playing the entry stays empty, but it is still pushed
  // to keep the vectors aligned.
  for (const char* state : kStates) {
    if (_animatorGK && _animatorGK->IsPlaying(state)) {
      clip = {state, _animatorGK->GetState(state)->time};
    }
  }
  _clipRecord.push_back(clip);
}

void GoalKeeperRecord::Replay() {
  if (positionGK.empty() || !_transGK) return;
  // Closed for good, so that LateUpdate does not go back to appending frames once the replay ends.
  shouldCapture = false;
  shouldReplay = true;
  _index = 0;
  SwitchControl(false);
  if (auto* figure = _transGK->gameObject()->GetComponent<sv::Figure>()) {
    figure->SetGoal(sv::AvatarIKGoal::LeftHand, {}, 0);
    figure->SetGoal(sv::AvatarIKGoal::RightHand, {}, 0);
  }
}

void GoalKeeperRecord::StopReplay() {
  // Without a running replay nothing is switched on, so a stray call cannot enable components that
  // were disabled elsewhere.
  if (!shouldReplay) return;
  shouldReplay = false;
  SwitchControl(true);
}

void GoalKeeperRecord::SwitchControl(bool on) {
  if (GoalKeeper::share) GoalKeeper::share->SetEnabled(on);
  if (GoalKeeperRootMotion::share) GoalKeeperRootMotion::share->SetEnabled(on);
  if (GoalKeeperHorizontalFly::share) GoalKeeperHorizontalFly::share->SetEnabled(on);
}

void GoalKeeperRecord::ReplayFrame() {
  // With three frames recorded, indexes 0 to 2 are shown and the fourth call stops the replay.
  if (!_transGK || _index >= positionGK.size()) {
    StopReplay();
    return;
  }
  _transGK->SetPositionAndRotation(positionGK[_index], rotationGK[_index]);
  const ClipFrame& clip = _clipRecord[_index];
  // An empty state leaves the animation alone. Play is called only on a change of clip; the
  // recorded time then drives the clip on each frame.
  if (_animatorGK && !clip.state.empty()) {
    if (!_animatorGK->IsPlaying(clip.state)) _animatorGK->Play(clip.state);
    _animatorGK->GetState(clip.state)->time = clip.time;
  }
  armLeft.Write(boneLeftRecord[_index]);
  armRight.Write(boneRightRecord[_index]);
  ++_index;
}

const sv::MethodTable& GoalKeeperRecord::Methods() const {
  static const sv::MethodTable table = sv::MethodTable::Of<GoalKeeperRecord>()
                                           .Add("Replay", &GoalKeeperRecord::Replay)
                                           .Add("StopReplay", &GoalKeeperRecord::StopReplay);
  return table;
}

}  // namespace soccer

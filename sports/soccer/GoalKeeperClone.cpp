/*
 * Poses a second keeper figure at the last frame of a dive and measures along x how far its hand
 * markers lie from its own position. Rehearse changes the pose and measures at once; FixedUpdate
 * repeats the measurement, and GoalKeeperHorizontalFly reads the two distances.
 */
#include "sports/soccer/GoalKeeperClone.h"

#include <cmath>

#include "platform/anim/Animation.h"
#include "platform/anim/AnimationState.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "sports/soccer/GoalKeeper.h"

namespace soccer {

sv::Ref<GoalKeeperClone> GoalKeeperClone::share;

void GoalKeeperClone::Awake() {
  share = this;
  cacheTrans = transform();
  _animation = gameObject()->GetComponent<sv::Animation>();
}

// Sideways is along the goal line, the way the keeper flies.
void GoalKeeperClone::Start() {
  if (_held.empty()) Rehearse(GoalKeeper::kSave);
}

void GoalKeeperClone::Measure() {
  const float x = cacheTrans->position().x;
  if (_pointLeft) nearDistanceLeft = std::abs(_pointLeft->position().x - x);
  if (_pointRight) nearDistanceRight = std::abs(_pointRight->position().x - x);
}

void GoalKeeperClone::Rehearse(const char* state) {
  // When Play refuses the state, _held and the old pose stay as they were.
  if (!_animation || _held == state || !_animation->Play(state)) return;
  _held = state;
  // Normalized time 1 is the clip's end. Sample has to come before Measure, or the markers would
  // still show the earlier pose.
  _animation->GetState(state)->SetNormalizedTime(1);
  _animation->Sample();
  Measure();
}

const sv::AnimationState* GoalKeeperClone::Current() const {
  return _animation && !_held.empty() ? _animation->GetState(_held) : nullptr;
}

}  // namespace soccer

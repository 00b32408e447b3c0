/*
 * Places the keeper for each turn, picks and times its dive and steers its hands to the ball. A
 * shot arms one dive; FixedUpdate then keeps reading the target into _blend and asks checkJump
 * until the dive starts. LateUpdate turns the playing dive into weights for the two hands. The
 * flags _isShootEnd, _isJumped and _isTouchedTheBall carry the state of the shot between these
 * steps, and reset puts the keeper back for the next one.
 */
#include "sports/soccer/GoalKeeper.h"

#include <cmath>

#include "platform/anim/Animation.h"
#include "platform/anim/AnimationState.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/figure/Figure.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "sports/soccer/BallTarget.h"
#include "sports/soccer/GoalKeeperClone.h"
#include "sports/soccer/GoalDetermine.h"
#include "sports/soccer/Shoot.h"

namespace soccer {

using sv::Mathf;
using sv::Vector3;

sv::Ref<GoalKeeper> GoalKeeper::share;
sv::Event<> GoalKeeper::EventBallHitGK;

namespace {
constexpr float kPi = 3.14159265f;
// How far ahead of the ball the hands still reach: full reach when the ball is close.
constexpr float kReachDepth = 12;
}  // namespace

void GoalKeeper::Awake() {
  share = this;
  // Taken before any dive or placing moves the keeper, since reset returns to this pose.
  home_ = transform()->position();
  homeRotation_ = transform()->rotation();
  _animation = gameObject()->GetComponent<sv::Animation>();
  _figure = gameObject()->GetComponent<sv::Figure>();
}

void GoalKeeper::Start() {
  // Clearing both flags opens the shot and arms a single dive.
  Shoot::EventShoot.Subscribe(this, [this] {
    _isShootEnd = false;
    _isJumped = false;
  });
  GoalDetermine::EventFinishShoot.Subscribe(this, [this](bool, Area) { _isShootEnd = true; });
  Shoot::EventCollision.Subscribe(this, [this](const sv::Collision& c) { OnBallCollision(c); });
}

void GoalKeeper::OnDestroy() {
  Shoot::EventShoot.Unsubscribe(this);
  GoalDetermine::EventFinishShoot.Unsubscribe(this);
  Shoot::EventCollision.Unsubscribe(this);
}

void GoalKeeper::reset() {
  // Marked as jumped, so no dive can start until the next shot clears the flag.
  _isJumped = true;
  _isTouchedTheBall = 1;
  if (_animation) _animation->Play(kIdle);
  // The home pose comes first, because placeGK changes nothing when it lacks the judge, the posts,
  // the ball or a place on the line.
  transform()->SetPositionAndRotation(home_, homeRotation_);
  placeGK();
}

void GoalKeeper::placeGK() {
  GoalDetermine* judge = GoalDetermine::share.get();
  if (!judge || !judge->_poleLeft || !judge->_poleRight || !judge->_ball) return;
  const Vector3 ball = judge->_ball->position();
  const auto at = KeeperMath::PlaceOnBisector(ball, judge->_poleLeft->position(),
                                              judge->_poleRight->position(), _goalKeeperZ);
  if (!at) return;
  transform()->SetPosition({at->x, 0, at->z});
  const Vector3 toBall = ball - *at;
  // The yaw is measured from the z axis: a ball straight out, with toBall x = 0 and z = -20, gives
  // 180 degrees, facing the kicker.
  transform()->SetEulerAngles({0, std::atan2(toBall.x, toBall.z) * 180 / kPi, 0});
}

const sv::AnimationState* GoalKeeper::Diving() const {
  if (!_animation) return nullptr;
  for (const char* state : {kSave, kSaveCenter}) {
    if (_animation->IsPlaying(state)) return _animation->GetState(state);
  }
  return nullptr;
}

// The flag is reversed: 1 means untouched and 0 touched, because Reach multiplies the hand weight
// by it.
void GoalKeeper::Touched() { _isTouchedTheBall = 0; }

void GoalKeeper::OnBallCollision(const sv::Collision& collision) {
  const sv::GameObject* other = collision.gameObject.get();
  // The ball's collisions with anything come here. Those with the keeper's own parts, found by
  // their place under its transform, go on.
  if (!other || !other->transform()->IsChildOf(*transform())) return;
  Touched();
  // A touch after the result still ends the reach but is not announced.
  if (!_isShootEnd) EventBallHitGK.Raise();
}

void GoalKeeper::FixedUpdate() {
  BallTarget* target = BallTarget::share.get();
  if (_isShootEnd || !target || !isEvaluateTarget) return;
  const Vector3 aim = target->Target();
  const KeeperMath::Blend blend = KeeperMath::Evaluate(aim, transform()->position(), _reach);
  // Until the dive starts the whole blend follows the target, and the double rehearses the
  // matching dive so that its length is known. During the dive the height alone follows, and after
  // a touch nothing does.
  if (!Diving()) {
    _blend = blend;
    if (GoalKeeperClone::share) GoalKeeperClone::share->Rehearse(KeeperMath::DiveState(_blend.distance));
  } else if (_isTouchedTheBall == 1) {
    _blend.height = blend.height;  // the side is chosen; the reach still follows the ball up
  }
  // Comes after the blend, so the dive is chosen from this step's reading.
  if (!_isJumped) checkJump();
}

void GoalKeeper::checkJump() {
  // FixedUpdate has already made sure that the shared target exists.
  const BallTarget& target = *BallTarget::share;
  if (!_animation || !target._ball) return;
  // The dive is timed by the length of the one the keeper will play, which its double holds.
  const sv::AnimationState* save = GoalKeeperClone::share
                                       ? GoalKeeperClone::share->Current()
                                       : _animation->GetState(KeeperMath::DiveState(_blend.distance));
  if (!save) return;
  // A clip of 1.2 seconds at speed 1.5 with a delay factor of 1 lasts 0.8. A larger factor makes
  // the dive count as longer.
  const float jumpDuration = save->length() / save->speed * _delayFactor;
  const Vector3 ball = target._ball->position();
  const auto start = KeeperMath::DiveStart(target.Target().z, ball.z, target._ball->velocity().z,
                                           jumpDuration, _predictFactor);
  // Without a start time _isJumped stays false, and the next physics step asks again.
  if (!start) return;
  _isJumped = true;
  _startTime = *start;
  doJump(_startTime);
}

void GoalKeeper::doJump(float startTime) {
  const char* state = KeeperMath::DiveState(_blend.distance);
  _animation->Play(state);
  if (sv::AnimationState* played = _animation->GetState(state)) {
    // A late dive skips into its clip, but by no more than 60 percent: 0.75 becomes 0.6, leaving
    // the last 40 percent to play.
    played->SetNormalizedTime(Mathf::Clamp(startTime, 0.0f, 0.6f));
  }
}

void GoalKeeper::LateUpdate() { Reach(); }

void GoalKeeper::Reach() {
  if (!_figure) return;
  const sv::AnimationState* dive = Diving();
  BallTarget* target = BallTarget::share.get();
  float hitWeight = 0;
  Vector3 aim;
  // The hands stay down without a dive, without a tracked ball, or when the target is too high to
  // reach.
  if (dive && target && target->_ball && target->Target().y < KeeperMath::kHighestReach) {
    aim = target->Target();
    const float depthLeft = std::abs(aim.z - target->_ball->position().z);
    // The dive is timed to end as the ball arrives: the hands go out over its first half and
    // stay on the ball until it is there.
    const float curve = Mathf::Clamp01(dive->normalizedTime() * 2);
    // Three factors multiply: with curve 0.5, an untouched ball and 3 units of depth left, the
    // weight is 0.5 x 1 x (1 - 3 / 12) = 0.375. At 12 units or more it is 0.
    hitWeight = curve * static_cast<float>(_isTouchedTheBall) *
                (1 - Mathf::Clamp01(depthLeft / kReachDepth));
  }
  const auto hands = KeeperMath::HandWeights(_weight, hitWeight, _blend.direction);
  // Set on every frame, also with hitWeight 0, so the weights of the last dive do not linger on
  // the figure.
  _figure->SetGoal(sv::AvatarIKGoal::LeftHand, aim, Mathf::Clamp01(hands.left));
  _figure->SetGoal(sv::AvatarIKGoal::RightHand, aim, Mathf::Clamp01(hands.right));
}

}  // namespace soccer

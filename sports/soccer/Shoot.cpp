/*
 * Runs the player's free kick from the placed ball to the end of the flight. reset picks a spot,
 * turns the ball's frame toward the goal and sets the forward speed. Pointer moves then lead to
 * Kick once the swipe is long enough, and to Steer until the finger lifts or the ball nears the
 * goal. `_isShooting` marks a turn in play, `_isShoot` a ball already kicked and `_canControlBall`
 * whether it can still be steered. Static events tell other components of each stage, and in a
 * rugby scene disableTouch also plays the figure's kick and swaps the balls.
 */
#include "sports/soccer/Shoot.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/math/Random.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "platform/log/Debug.h"
#include "platform/render/Renderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/time/Time.h"
#include "sports/soccer/CameraManager.h"
#include "sports/soccer/GoalDetermine.h"
#include "sports/soccer/GoalKeeper.h"
#include "sports/soccer/KickRules.h"
#include "sports/soccer/RugbyManager.h"

namespace soccer {
namespace {

// Physics runs 125 steps a second.
constexpr float kPhysicsStep = 0.008f;
constexpr float kLongestFrame = 0.2f;
constexpr float kRayReach = 100;
constexpr float kShadowHeight = 0.015f;
constexpr float kTrailAfter = 0.1f;
constexpr float kTrailTime = 1;

constexpr float kBallLeavesHands = 0.3f;
constexpr float kBallBackInHands = 2;

// Shows or hides every mesh of `object` and its children.
void ShowMesh(sv::GameObject* object, bool shown) {
  if (!object) return;
  for (sv::Renderer* renderer : object->GetComponentsInChildren<sv::Renderer>()) {
    renderer->SetEnabled(shown);
  }
}

sv::Vector2 Pointer() {
  const sv::Vector3 at = sv::Input::mousePosition();
  return {at.x, at.y};
}

}  // namespace

sv::Ref<Shoot> Shoot::share;
sv::Event<> Shoot::EventShoot;
sv::Event<float> Shoot::EventChangeSpeedZ;
sv::Event<float> Shoot::EventChangeBallZ;
sv::Event<float> Shoot::EventChangeBallX;
sv::Event<float> Shoot::EventChangeBallLimit;
sv::Event<const sv::Collision&> Shoot::EventCollision;
sv::Event<> Shoot::EventDidPrepareNewTurn;

void Shoot::Awake() {
  share = this;
  _isShooting = true;
  // These are the free kick's ranges; Start replaces the depths in a rugby scene.
  _distanceMinZ = KickRules::kDistanceMinZ;
  _distanceMaxZ = KickRules::kDistanceMaxZ;
  _distanceMinX = -KickRules::kDistanceMaxX;
  _distanceMaxX = KickRules::kDistanceMaxX;
}

void Shoot::Start() {
  // The check waits for Start because RugbyManager becomes active through its own Awake and
  // OnEnable.
  if (RugbyManager::Active()) {
    sv::Debug::Log("startcall");
    _distanceMinZ = KickRules::kRugbyDistanceMinZ;
    _distanceMaxZ = KickRules::kRugbyDistanceMaxZ;
  }
  sv::Time::SetFixedDeltaTime(kPhysicsStep);
  sv::Time::SetMaximumDeltaTime(kLongestFrame);
  // The factors must be ready before the first swipe is measured, as `minDistance` decides what
  // counts as a kick.
  calculateFactors();
  EventChangeBallLimit.Raise(_ballControlLimit);
  // The ball gets its spot first, then the camera and the keeper are reset.
  reset();
  if (CameraManager::share) CameraManager::share->reset();
  if (GoalKeeper::share) GoalKeeper::share->reset();
  // The handler captures this object, so OnDestroy has to unsubscribe it.
  GoalDetermine::EventFinishShoot.Subscribe(this, [this](bool isGoal, Area area) {
    goalEvent(isGoal, area);
  });
}

void Shoot::OnDestroy() { GoalDetermine::EventFinishShoot.Unsubscribe(this); }

void Shoot::calculateFactors() {
  screenHeight = static_cast<float>(sv::Screen::height());
  screenWidth = static_cast<float>(sv::Screen::width());
  const KickRules::Factors factors = KickRules::ScreenFactors(screenWidth, screenHeight);
  factorUp = factors.up;
  factorDown = factors.down;
  factorLeftRight = factors.leftRight;
  minDistance = factors.minDistance;
}

void Shoot::goalEvent(bool, Area) {
  // The turn ends the same way for a goal and a miss. Clearing this flag also stops Update from
  // holding the forward speed.
  _isShooting = false;
  _canControlBall = false;
}

void Shoot::reset() {
  const float x = -sv::Random::Range(_distanceMinX, _distanceMaxX);
  // The range is given as positive distances and negated, since spots lie at negative z: 17
  // becomes -17.
  const float z = -sv::Random::Range(_distanceMinZ, _distanceMaxZ);
  reset(x, z);
}

void Shoot::reset(float x, float z) {
  // No trail is drawn from the old spot to the new one.
  if (_effect) {
    // A trail time of 0 lasts until enableEffect restores it 0.1 seconds later, when the ball is
    // already on its new spot.
    _effect->time = 0;
    _effect->Clear();
  }
  Invoke("enableEffect", kTrailAfter);
  _ballPostitionX = x;
  EventChangeBallX.Raise(x);
  _ballPostitionZ = z;
  EventChangeBallZ.Raise(z);
  _isShoot = false;
  _canControlBall = true;
  _isShooting = true;
  // The frame turns before anything below uses it: the ball copies its rotation and InFrame
  // measures the depth along it.
  if (_ballParent) _ballParent->SetEulerAngles({0, KickRules::YawToGoal(x, z), 0});
  const sv::Vector3 spot{x, KickRules::kBallHeight, z};
  transform()->SetPositionAndRotation(
      spot, _ballParent ? _ballParent->rotation() : sv::Quaternion::identity());
  if (_ball) {
    // Without clearing both velocities the ball would carry the last kick's motion into the new
    // turn.
    _ball->SetVelocity({});
    _ball->SetAngularVelocity({});
    _ball->SetPosition(spot);
  }
  if (_ballTarget) {
    sv::Transform& marker = *_ballTarget->transform();
    marker.SetPosition({0, marker.position().y, marker.position().z});
  }
  // The depth is measured along the turned frame and is usually negative, which SpeedAt allows for
  // by taking its absolute value.
  const float depth = InFrame(spot - (_ballParent ? _ballParent->position() : sv::Vector3{})).z;
  // The speed limits are spread over the current range, so a rugby kick from about 25 out gets the
  // same middle speed as a free kick from about 17.6.
  _zVelocity = KickRules::SpeedAt(depth, _distanceMinZ, _distanceMaxZ, _speedMin, _speedMax);
  EventChangeSpeedZ.Raise(_zVelocity);
  // Raised last, so listeners find the spot, speed and flags of the new turn in place.
  EventDidPrepareNewTurn.Raise();
}

void Shoot::Update() {
  if (_isShooting) HandlePointer();
}

void Shoot::HandlePointer() {
  if (_enableTouch && !_isInTutorial) {
    if (sv::Input::GetMouseButtonDown(0)) {
      mouseBegin(Pointer());
    } else if (sv::Input::GetMouseButton(0)) {
      mouseMove(Pointer());
    }
    // A separate test, so that a press and release within one frame are both handled.
    if (sv::Input::GetMouseButtonUp(0)) mouseEnd();
  }
  if (_isShoot && _ball) {
    sv::Vector3 local = InFrame(_ball->velocity());
    // The forward speed is set anew each frame, so only the sideways and upward parts change
    // freely during the flight.
    local.z = _zVelocity;
    _ball->SetVelocity(FromFrame(local));
  }
}

void Shoot::mouseBegin(sv::Vector2 pos) { beginPos = _prePos = _curPos = pos; }

void Shoot::mouseMove(sv::Vector2 pos) {
  // A resting finger adds nothing, and the last move is not applied twice.
  if (pos == _curPos) return;
  _prePos = _curPos;
  _curPos = pos;
  if (!_isShoot) {
    // The swipe is measured from touch-down, not from the last frame, so a slow drag also adds up
    // to a kick.
    const sv::Vector2 swipe = pos - beginPos;
    if (KickRules::Kicks(swipe, minDistance)) Kick(swipe);
  } else if (_canControlBall) {
    Steer();
  }
}

void Shoot::mouseEnd() {
  // Lifting the finger after a kick ends the steering for this turn. Before a kick it changes
  // nothing, so a swipe that was too short can be tried again.
  if (_isShoot) _canControlBall = false;
}

void Shoot::Kick(sv::Vector2 swipe) {
  sv::RaycastHit hit;
  // The point under the finger gives the direction; with nothing within reach there is no kick,
  // and a further move tries again.
  if (!_ball || !sv::Physics::RaycastScreenPoint(_curPos, hit, kRayReach)) return;
  // A point on the ball itself gives no direction to aim in.
  if (hit.gameObject && hit.gameObject->CompareTag("Ball")) return;
  const auto velocity =
      KickRules::KickVelocity(InFrame(hit.point - transform()->position()), swipe.y, factorUp,
                              _zVelocity);
  if (!velocity) return;
  _isShoot = true;
  _ball->SetVelocity(FromFrame(*velocity));
  // The spin about the vertical axis equals the sideways speed, so a straight kick gets none.
  _ball->SetAngularVelocity({0, velocity->x, 0});
  EventShoot.Raise();
}

void Shoot::Steer() {
  // The ball comes from negative z, so a limit of 6, for example, ends the steering once z reaches
  // -6.
  if (transform()->position().z >= -_ballControlLimit) {
    _canControlBall = false;
    return;
  }
  const sv::Vector2 move = _curPos - _prePos;
  sv::Vector3 local = InFrame(_ball->velocity());
  // A drag of 108 pixels on a screen 1080 wide adds about 1.5 to the sideways speed, times the
  // multiplier.
  local.x += move.x * factorLeftRight * factorLeftRightMultiply;
  // Upward and downward moves have separate factors, and the downward one is about a third as
  // strong.
  local.y += move.y * (move.y > 0 ? factorUp : factorDown);
  _ball->SetVelocity(FromFrame(local));
  sv::Vector3 spin = _ball->angularVelocity();
  spin.y += move.x * factorLeftRight;
  _ball->SetAngularVelocity(spin);
}

void Shoot::FixedUpdate() {
  if (!_ball) return;
  ballVelocity = _ball->velocity();
  if (_ballShadow) {
    const sv::Vector3 at = transform()->position();
    // The shadow follows the ball across the ground but keeps its height while the ball rises.
    _ballShadow->transform()->SetPosition({at.x, kShadowHeight, at.z});
  }
}

void Shoot::LateUpdate() {
  // calculateFactors stores the new height, so the work below runs once per change and not every
  // frame.
  if (static_cast<float>(sv::Screen::height()) == screenHeight) return;
  calculateFactors();
  if (CameraManager::share) CameraManager::share->reset();
}

void Shoot::OnCollisionEnter(const sv::Collision& collision) {
  if (const sv::GameObject* other = collision.gameObject.get()) {
    for (const char* tag : {"Player", "Obstacle", "Net", "Wall"}) {
      // From here Update no longer restores the forward speed, which lets the ball bounce off or
      // slow down.
      if (other->CompareTag(tag)) _isShooting = false;
    }
    // The net takes two thirds of the speed: 18 becomes 6.
    if (other->CompareTag("Net") && _ball) _ball->SetVelocity(_ball->velocity() / 3);
  }
  EventCollision.Raise(collision);
}

sv::Vector3 Shoot::InFrame(const sv::Vector3& world) const {
  // Only the rotation is applied, so callers pass velocities or differences of positions, never a
  // plain position.
  return _ballParent ? _ballParent->InverseTransformDirection(world) : world;
}

sv::Vector3 Shoot::FromFrame(const sv::Vector3& local) const {
  return _ballParent ? _ballParent->TransformDirection(local) : local;
}

void Shoot::enableEffect() {
  if (_effect) _effect->time = kTrailTime;
}

void Shoot::disableTouch() { StartCoroutine(_disableTouch()); }

sv::Routine Shoot::_disableTouch() {
  // The touch stays on for the rest of the frame in which the kick happened.
  co_await sv::WaitForEndOfFrame();
  _enableTouch = false;
  // Outside a rugby scene nothing but the touch changes.
  if (!RugbyManager::Active()) co_return;
  sv::Debug::Log("rugby kick");
  if (auto* animator = Player ? Player->GetComponent<sv::Animator>() : nullptr) {
    animator->SetTrigger("Go");
  }
  // The two waits run side by side, not one after the other.
  StartCoroutine(BallCall());
  StartCoroutine(meshscall());
}

sv::Routine Shoot::BallCall() {
  co_await sv::WaitForSeconds(kBallLeavesHands);
  ShowMesh(temp.get(), false);
  ShowMesh(temp2.get(), true);
}

sv::Routine Shoot::meshscall() {
  co_await sv::WaitForSeconds(kBallBackInHands);
  ShowMesh(temp.get(), true);
  ShowMesh(temp2.get(), false);
}

const sv::MethodTable& Shoot::Methods() const {
  // reset calls enableEffect by name through Invoke, so its entry here must keep that name.
  static const sv::MethodTable table = sv::MethodTable::Of<Shoot>()
                                           .Add("enableTouch", &Shoot::enableTouch)
                                           .Add("disableTouch", &Shoot::disableTouch)
                                           .Add("enableEffect", &Shoot::enableEffect);
  return table;
}

}  // namespace soccer

/*
 * Moves the ball through a play and records what it has touched. Launch puts it on a path of
 * points evenly spaced in time; FixedUpdate steps it along and hands it to physics when the flight
 * time is over, while Catch and Release tie it to a holder and let it go. Two variables run side
 * by side: state says what moves the ball, status what it has hit since the last Launch or
 * InitPosition. Contacts found by ray and by collision meet in HandleCollisionWithLayer, where the
 * status so far decides the next.
 */
#include "baseball/field/Ball.h"

#include <algorithm>
#include <cmath>

#include "baseball/field/FieldingManager.h"
#include "baseball/field/TrajectoryManager.h"
#include "baseball/foundation/root/AudioManager.h"
#include "baseball/foundation/root/QualityManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "platform/physics/Collision.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/TrailRenderer.h"
#include "platform/time/Time.h"

namespace baseball {

namespace {

using sv::Vector3;

constexpr float kWallDamping = 4.0f;
constexpr float kShadowHeight = 0.05f;
constexpr float kHomeArea = 3.0f;
constexpr float kLineArea = 11.0f;

float Gravity() { return sv::Physics::gravity().y; }

bool LowQuality() { return static_cast<int>(QualityManager::CurrentQuality()) <= 100; }

Vector3 Fall(float time) { return Vector3(0, 0.5f * Gravity() * time * time, 0); }

}  // namespace

int Ball::LAYER_GROUND = -1, Ball::LAYER_HOMERUN = -1, Ball::LAYER_POLE = -1,
    Ball::LAYER_FAIR_WALL = -1, Ball::LAYER_FOUL_OVER = -1, Ball::LAYER_FOUL_WALL = -1;

void Ball::Awake() {
  body_ = gameObject()->GetComponent<sv::Rigidbody>();
  // The order has to match kLayerNames, since index i pairs a name with its variable.
  int* layers[] = {&LAYER_GROUND,    &LAYER_HOMERUN,   &LAYER_POLE,
                   &LAYER_FAIR_WALL, &LAYER_FOUL_OVER, &LAYER_FOUL_WALL};
  for (int i = 0; i < 6; ++i) *layers[i] = sv::LayerMask::NameToLayer(kLayerNames[i]);
  state = State::Idle;
  launchTime = sv::Time::time();
  if (LowQuality()) SetTrailRender(false);
}

// The layer ids are -1 until Awake has run, and callers pass -1 for a contact without an object;
// the test for 0 or more keeps those two from matching.
bool Ball::IsProperCollisionLayer(int layer) {
  return layer >= 0 && (layer == LAYER_GROUND || layer == LAYER_HOMERUN || layer == LAYER_POLE ||
                        layer == LAYER_FAIR_WALL || layer == LAYER_FOUL_OVER ||
                        layer == LAYER_FOUL_WALL);
}

void Ball::SetTrailRender(bool flag) {
  // On a low tier the trail can be switched off but not on.
  if (flag && LowQuality()) return;
  if (auto* trail = gameObject()->GetComponent<sv::TrailRenderer>()) trail->SetEnabled(flag);
}

void Ball::EnableBallPhysics(bool enable) {
  if (body_) body_->SetIsKinematic(!enable);
}

void Ball::Detach(bool physics) {
  EnableBallPhysics(physics);
  transform()->SetParent(nullptr, true);
  transform()->SetLocalScale(Vector3::one());
}

void Ball::ShowShadow(bool shown, const char* caller) {
  if (Shadow) {
    Shadow->SetActive(shown);
  } else {
    sv::Debug::Log(std::string("Ball: no shadow marker to ") + (shown ? "show" : "hide") +
                  " in " + caller);
  }
}

void Ball::Launch(const Path& trajectory, float flightDuration, float initialTimeOffset) {
  // Written as a negation so that a NaN time fails too. Two points make the one segment the
  // lookups need, and a refused launch leaves the ball as it was.
  if (trajectory.size() < 2 || !(flightDuration > 0)) {
    sv::Debug::LogError("Ball: a launch needs a path of two points or more and a flight time");
    return;
  }
  positions = trajectory;
  currentTime = initialTimeOffset;
  duration = flightDuration;
  launchTime = sv::Time::time();
  currentPosition = GetPositionForTime(initialTimeOffset);
  previousPosition = positions.front();
  Detach(false);
  transform()->SetPosition(currentPosition);
  transform()->SetRotation(sv::Quaternion::identity());
  state = State::FlyingTrajectory;
  status = BallStatus::InAir;
  owner = nullptr;
  // Needs the new path and duration, so it comes after them. Until the ball touches something, the
  // fair test relies on this prediction.
  SetLandingSpot(CurrentLandingPoint(0));
}

// Leaves status alone, so a ball caught in the air is still judged fair or foul by its landing
// spot.
void Ball::Catch(sv::Transform* parent, sv::Component* playerWhoCaughtBall) {
  EnableBallPhysics(false);
  transform()->SetParent(parent, false);
  transform()->SetLocalPosition(Vector3::zero());
  transform()->SetLocalScale(Vector3::one());
  owner = playerWhoCaughtBall;
  state = State::Caught;
  ShowShadow(false, "Catch");
}

void Ball::Release() {
  if (state != State::Caught) return;
  Detach(true);
  owner = nullptr;
  state = State::FlyingFree;
}

void Ball::InitPosition(const Vector3& pos) {
  Detach(false);
  transform()->SetPosition(pos);
  // Both positions are set so that the next FixedUpdate sees no step and casts no ray along the
  // jump to the new place.
  currentPosition = previousPosition = pos;
  state = State::Idle;
  status = BallStatus::InAir;
  owner = nullptr;
  ShowShadow(true, "InitPosition");
}

// Finds the segment for a time. With 5 points over 2 s, 0.75 s gives 0.375 * 4 = 1.5, so segment
// 1, and GetPositionForTime goes halfway from point 1 to point 2. At 2 s the result 4 is clamped
// to 3, so that point k + 1 exists.
int Ball::SegmentAt(float time) const {
  const int last = static_cast<int>(positions.size()) - 2;
  const int k = static_cast<int>(std::floor(time / duration * static_cast<float>(positions.size() - 1)));
  return std::clamp(k, 0, last);
}

Vector3 Ball::SegmentVelocity(int k) const {
  return (positions[k + 1] - positions[k]) * static_cast<float>(positions.size()) / duration;
}

Vector3 Ball::GetPositionForTime(float time) const {
  if (time >= duration) return positions.back();
  const float f = time / duration * static_cast<float>(positions.size() - 1);
  const int k = SegmentAt(time);
  return Vector3::LerpUnclamped(positions[k], positions[k + 1], f - static_cast<float>(k));
}

void Ball::SetLandingSpot(const Vector3& spot) {
  landingSpotX = spot.x;
  landingSpotZ = spot.z;
}

void Ball::FixedUpdate() {
  previousPosition = currentPosition;
  if (state == State::FlyingTrajectory) {
    // Taken before the clock moves on, so k and v belong to the place the ball is put at in this
    // step.
    const int k = SegmentAt(currentTime);
    currentPosition = GetPositionForTime(std::min(currentTime, duration));
    const Vector3 v = SegmentVelocity(k);
    transform()->SetPosition(currentPosition);
    currentTime = sv::Time::fixedTime() - launchTime;
    if (currentTime >= duration) {
      // From here physics moves the ball: the body stops being kinematic and takes over the
      // velocity of the segment the ball was on.
      EnableBallPhysics(true);
      if (body_) {
        body_->SetVelocity(v);
        body_->SetAngularVelocity(Vector3::zero());
      }
      state = State::FlyingFree;
      // A ball that never comes down to the ground keeps the spot predicted at launch.
      if (auto spot = TrajectoryManager::CalculateLandingPoint(currentPosition, v)) SetLandingSpot(*spot);
    }
  } else {
    currentPosition = transform()->position();
  }
  // With these results the ball is already over a wall, so no ray is cast for it.
  if (status == BallStatus::HomeRunDouble || status == BallStatus::HomeRun ||
      status == BallStatus::OverWallFoul) {
    return;
  }
  // The ray covers the whole step, so a fast ball cannot skip a thin wall between two positions:
  // at 40 units a second and a step of 0.02 s it moves 0.8 units at once.
  const Vector3 step = currentPosition - previousPosition;
  if (step.sqrMagnitude() == 0) return;
  sv::RaycastHit hit;
  const int mask = sv::LayerMask::GetMask({kLayerNames[0], kLayerNames[1], kLayerNames[2],
                                           kLayerNames[3], kLayerNames[4], kLayerNames[5]});
  if (!sv::Physics::Raycast(previousPosition, step.normalized(), hit, step.magnitude(), mask)) {
    return;
  }
  const int hitLayer = hit.gameObject ? hit.gameObject->layer() : -1;
  // A ray that meets the ground or the foul wall does nothing here; OnCollisionEnter deals with
  // those contacts.
  if (hitLayer == LAYER_FAIR_WALL) {
    OnFairWallRay();
  } else if (hitLayer == LAYER_HOMERUN || hitLayer == LAYER_POLE || hitLayer == LAYER_FOUL_OVER) {
    HandleCollisionWithLayer(hitLayer);
  }
}

// A double bounces back off the fair wall turned by the rules engine's angle; a batting
// challenge's ball comes back at half speed. Otherwise the physical contact handles the wall.
void Ball::OnFairWallRay() {
  if (!body_) return;
  const EHitResult result = currentHitResult ? currentHitResult() : EHitResult::None;
  const Vector3 v = body_->velocity();
  const Vector3 back(-v.x, v.y, -v.z);
  if (result == EHitResult::Double) {
    body_->SetVelocity(FieldingManager::angleDouble * back);
  } else if (result == EHitResult::None && challengeBouncesOffWall && challengeBouncesOffWall()) {
    body_->SetVelocity(back / 2);
  } else {
    return;
  }
  // Comes after the new velocity is set, because the layer handler scales the velocity the body
  // has at that moment.
  HandleCollisionWithLayer(LAYER_FAIR_WALL);
}

void Ball::OnCollisionEnter(const sv::Collision& collision) {
  const int layer = collision.gameObject ? collision.gameObject->layer() : -1;
  for (int i = 0; i < collision.contactCount(); ++i) HandleCollisionWithLayer(layer);
}

void Ball::ScaleVelocity(float factor) {
  if (body_) body_->SetVelocity(body_->velocity() * factor);
}

// Moves status on by what was hit and what came before. A ball that lands at (20, 10), touches the
// fair wall and then goes over passes through LandedFair and WallFair to HomeRunDouble; one that
// goes over straight from the air is a HomeRun.
void Ball::HandleCollisionWithLayer(int hitLayer) {
  if (!IsProperCollisionLayer(hitLayer)) return;
  using S = BallStatus;
  if (hitLayer == LAYER_GROUND) {
    // Only the first touch of the ground counts; later bounces, or a drop after a wall, change
    // neither status nor landing spot.
    if (status != S::InAir) return;
    if (auto* audio = AudioManager::instance.get()) audio->PlaySound(SoundIds::BallLand);
    const Vector3 at = transform()->position();
    SetLandingSpot(at);
    // Fair ground is the quarter where x and z are both above 0: (20, 0.5) is fair, (20, -0.5) is
    // foul.
    status = at.x > 0 && at.z > 0 ? S::LandedFair : S::LandedFoul;
  } else if (hitLayer == LAYER_HOMERUN || hitLayer == LAYER_POLE) {
    if (status == S::InAir || status == S::HomeRun) status = S::HomeRun;
    else if (status == S::WallFoul || status == S::OverWallFoul) status = S::OverWallFoul;
    else status = S::HomeRunDouble;
  } else if (hitLayer == LAYER_FAIR_WALL) {
    if (status == S::InAir || status == S::LandedFair) status = S::WallFair;
    else if (status == S::LandedFoul) status = S::WallFoul;
    else return;
    // Reached only when the status has just changed to a wall status, from which neither wall
    // branch comes here again. A contact with three points thus damps once, 20 to 5, not three
    // times.
    ScaleVelocity(1 / kWallDamping);
  } else if (hitLayer == LAYER_FOUL_OVER) {
    if (status == S::InAir || status == S::LandedFoul || status == S::WallFoul) status = S::OverWallFoul;
    else if (status == S::LandedFair || status == S::WallFair) status = S::HomeRunDouble;
  } else if (hitLayer == LAYER_FOUL_WALL) {
    if (status == S::InAir || status == S::LandedFoul) status = S::WallFoul;
    else if (status == S::LandedFair) status = S::WallFair;
    else return;
    ScaleVelocity(1 / kWallDamping);
  }
}

void Ball::LateUpdate() {
  if (Shadow) {
    const Vector3 at = transform()->position();
    Shadow->transform()->SetPosition({at.x, kShadowHeight, at.z});
  }
  // Puts a held ball back on its holder in every frame, whatever moved or scaled it in the
  // meantime.
  if (state == State::Caught) {
    transform()->SetLocalPosition(Vector3::zero());
    transform()->SetLocalScale(Vector3::one());
  }
}

bool Ball::IsLandingPositionFair() const {
  switch (status) {
    case BallStatus::InAir: return landingSpotX > 0 && landingSpotZ > 0;
    case BallStatus::LandedFair: case BallStatus::WallFair: case BallStatus::HomeRunDouble:
    case BallStatus::HomeRun: return true;
    default: return false;
  }
}

// True near the plate or in a strip along either line: (8, 2) counts because z is within 3 and x
// below 11, while (8, 4) is outside both strips.
bool Ball::IsLandingPositionVeryCloseToHomePlate() const {
  const float x = landingSpotX, z = landingSpotZ;
  const bool nearLineX = -kHomeArea < z && z < kHomeArea;
  const bool nearLineZ = -kHomeArea < x && x < kHomeArea;
  return (nearLineZ && nearLineX) || (x < kLineArea && nearLineX) || (nearLineZ && z < kLineArea);
}

Vector3 Ball::CurrentVelocity() const {
  // The body is kinematic on a path, so the speed comes from the path's points instead.
  if (state == State::FlyingTrajectory) return SegmentVelocity(SegmentAt(currentTime));
  if (state == State::FlyingFree && body_) return body_->velocity();
  return Vector3::zero();
}

// Where the path comes down to the level: its own last crossing, or the free flight on from
// its end when it ends in the air (the end itself when that flight never reaches the level).
Vector3 Ball::CurrentLandingPoint(float groundLevel) const {
  const int n = static_cast<int>(positions.size());
  if (n < 2) return currentPosition;
  if (positions.back().y <= groundLevel) {
    // Searched from the end, so a path that bounces gives its last descent. With low at -1, high
    // at 3 and the level at 0, t is 1 / 4, a quarter of the way up from low.
    for (int k = n - 1; k >= 1; --k) {
      const Vector3& low = positions[k];
      const Vector3& high = positions[k - 1];
      if (low.y <= groundLevel && groundLevel <= high.y) {
        const float t = high.y == low.y ? 0.0f : std::clamp((groundLevel - low.y) / (high.y - low.y), 0.0f, 1.0f);
        return Vector3::LerpUnclamped(low, high, t);
      }
    }
  }
  const auto spot = TrajectoryManager::CalculateLandingPoint(positions.back(), SegmentVelocity(n - 2), groundLevel);
  return spot ? *spot : Vector3(positions.back().x, 0, positions.back().z);
}

Vector3 Ball::GetPosAfterTime(float time) const {
  if (state != State::FlyingTrajectory) {
    Vector3 at = currentPosition + CurrentVelocity() * time + Fall(time);
    at.y = std::max(at.y, 0.0f);
    return at;
  }
  const float t = currentTime + time;
  if (t < duration) return GetPositionForTime(std::max(t, 0.0f));
  // Time left after the path's end is flown freely: 1.5 s into a 2 s path, asking for 1 s ahead
  // leaves d = 0.5.
  const float d = t - duration;
  return positions.back() + SegmentVelocity(static_cast<int>(positions.size()) - 2) * d + Fall(d);
}

float Ball::GetMaxElevation() const {
  // Starts at 0, so the answer is never below that and is 0 before the first launch.
  float top = 0.0f;
  for (const Vector3& p : positions) top = std::max(top, p.y);
  return top;
}

}  // namespace baseball

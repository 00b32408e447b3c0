/*
 * Puts a kick budget on the swipe kick and adds a computer's kick that follows a path worked out
 * beforehand. shoot() fills _ballPath, goal end first, and sets _index to its back; Update() then
 * steers the ball from waypoint to waypoint, down to index 0. _isShootByAI marks such a kick until
 * the path is used up or the next turn is prepared.
 */
#include "sports/soccer/ShootAI.h"

#include <cmath>
#include <string>

#include "hub/ballpump/ChainResult.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"
#include "sports/soccer/GoalKeeperHorizontalFly.h"
#include "sports/soccer/KickPath.h"
#include "sports/soccer/MyMultiSelection.h"
#include "sports/soccer/KickRules.h"
#include "sports/soccer/Wall.h"

namespace soccer {

sv::Ref<ShootAI> ShootAI::shareAI;

sv::Event<float> ShootAI::EventChangeCurveRange;

void ShootAI::Awake() {
  Shoot::Awake();
  shareAI = this;
}

void ShootAI::Start() {
  TargetBalls = KickRules::KicksFor(sv::Prefs::GetInt(kLevelKey, 0), TargetBalls);
  ShowKicks();
  Shoot::Start();
}

bool ShootAI::InShootOut() const {
  return sv::SceneManager::GetActiveScene().name() == kShootOutScene;
}

void ShootAI::ShowKicks() {
  if (!InShootOut() && TargetBallsText) TargetBallsText->SetText(std::to_string(TargetBalls));
}

// The user kicks while the computer keeps the goal; otherwise the computer's kick flies.
void ShootAI::Update() {
  const bool keeperByComputer =
      GoalKeeperHorizontalFly::share && GoalKeeperHorizontalFly::share->IsAIControl();
  if (keeperByComputer && willBeShootByUser) {
    Shoot::Update();
  } else if (_isShooting && _isShootByAI) {
    SteerAlongPath();
  }
}

void ShootAI::shoot(Direction direction, float curveLevel, float difficulty) {
  if (!_ball) return;
  EventShoot.Raise();
  _isShootByAI = true;
  const bool left = direction == Direction::Both ? sv::Random::value() < 0.5f
                                                 : direction == Direction::Left;
  // With no Wall object in the scene the field does not count as open.
  const bool openField = Wall::share && !Wall::share->IsWall();
  const std::vector<sv::Vector3> control =
      KickPath::ControlPoints(left, curveLevel, difficulty, transform()->position(), openField);
  EventChangeCurveRange.Raise(KickPath::CurveOffset(control));
  _ballPath = KickPath::createPath(control, _ballControlLimit);
  _index = static_cast<int>(_ballPath.size()) - 1;
  if (_multiSelection) _multiSelection->Mark(_ballPath);
}

std::optional<ShootAI::Line> ShootAI::SteeredLine() const {
  if (!_isShootByAI || _ballPath.empty()) return std::nullopt;
  const sv::Vector3& last = _ballPath.front();
  // With a single waypoint the leg starts at the ball itself.
  const sv::Vector3 before = _ballPath.size() > 1 ? _ballPath[1] : transform()->position();
  return Line{last, last - before};
}

// Aims the ball's velocity at the next waypoint, blending toward it as the waypoint nears.
void ShootAI::SteerAlongPath() {
  const sv::Vector3 ball = transform()->position();
  while (_index > 0 && ball.z > _ballPath[static_cast<size_t>(_index)].z) --_index;
  // An empty path comes here with _index at -1, which has to be tested before indexing. With
  // waypoints at z 0, -5 and -10 and the ball at -7, the loop goes from 2 to 1 and steering
  // continues; at z 0.1 it stops at 0, this test holds and steering ends.
  if (_index < 0 || ball.z > _ballPath[static_cast<size_t>(_index)].z) {
    --_index;
    if (_index < 0) {
      _isShootByAI = false;
      return;
    }
  }
  const sv::Vector3& waypoint = _ballPath[static_cast<size_t>(_index)];
  const sv::Vector3 toward = InFrame(waypoint - ball).normalized();
  // The slopes below divide by toward.z, so a waypoint level with the ball or behind it leaves the
  // velocity as it is. At 24 forward, a waypoint 1 aside for every 4 ahead needs 6 sideways.
  if (toward.z <= 0) return;
  const float vx = _zVelocity * toward.x / toward.z;
  const float vy = _zVelocity * toward.y / toward.z;
  const sv::Vector3 velocity = InFrame(_ball->velocity());
  const float speed = std::abs(velocity.z);
  // Seconds left to the waypoint, capped at 1: 24 or more away at speed 24 takes the new direction
  // whole, 12 away goes half way. Corrections get weaker as the waypoint nears.
  const float blend =
      speed > 0 ? sv::Mathf::Clamp01(std::abs(waypoint.z - ball.z) / speed) : 1;
  const bool atRest = velocity.sqrMagnitude() < 1e-6f;
  const sv::Vector3 wanted{vx, vy, _zVelocity};
  _ball->SetVelocity(FromFrame(atRest ? wanted
                                      : sv::Vector3{sv::Mathf::Lerp(velocity.x, vx, blend),
                                                    sv::Mathf::Lerp(velocity.y, vy, blend),
                                                    _zVelocity}));
}

void ShootAI::reset() {
  Shoot::reset();
  if (!Player) return;
  const sv::Vector3 spot = transform()->position();
  Player->transform()->SetPosition({spot.x, kPlayerHeight, spot.z});
}

void ShootAI::reset(float x, float z) {
  // With a budget of 7 the first turn is free, turns 2 to 7 leave 6 down to 1, and turn 8 reaches
  // 0 and fails. In the shoot-out the number still falls, but ends nothing here.
  if (++count > 1) {
    --TargetBalls;
    ShowKicks();
    if (TargetBalls <= 0 && !InShootOut()) {
      hub::ChainResult::ShowFailed();
      SetEnabled(false);
    }
    if (!InShootOut() && TutorialText) TutorialText->SetActive(false);
  }
  Shoot::reset(x, z);
  // Drops an unfinished computer kick, so Update() does not steer the ball off its new spot.
  _isShootByAI = false;
}

}  // namespace soccer

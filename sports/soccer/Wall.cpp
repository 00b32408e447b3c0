/*
 * Moves figures between a hidden pool and the standing wall. Each setWall first returns the
 * standing figures to the pool, then draws new ones for the spots that WallRules works out from
 * the ball and the near post.
 */
#include "sports/soccer/Wall.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Random.h"
#include "sports/soccer/WallRules.h"

namespace soccer {

sv::Ref<Wall> Wall::share;

void Wall::Awake() {
  share = this;
  _bodies.clear();
  _isWall = false;
  SetActiveWall(false);
}

void Wall::SetIsWall(bool wall) {
  _isWall = wall;
  SetActiveWall(wall);
}

void Wall::SetActiveWall(bool active) {
  for (auto* list : {&_bodiesEditor, &_bodies}) {
    for (auto& body : *list) {
      if (body) body->SetActive(active);
    }
  }
}

void Wall::setWall(const sv::Vector3& ballPosition) {
  for (auto& body : _bodies) _bodiesEditor.push_back(body);
  _bodies.clear();
  SetActiveWall(false);
  // Checked after the clearing above, so an unwanted wall still leaves the pitch.
  if (!_isWall) return;
  const float angle = WallRules::Angle(ballPosition);
  const sv::Ref<sv::Transform>& post = WallRules::NearPostLeft(angle) ? _poleLeft : _poleRight;
  if (!post) return;
  const auto spots =
      WallRules::Spots(ballPosition, post->position(), WallRules::FigureCount(angle));
  for (const sv::Vector3& spot : spots) {
    if (_bodiesEditor.empty()) break;
    const int pick = sv::Random::Range(0, static_cast<int>(_bodiesEditor.size()));
    sv::Ref<sv::GameObject> body = _bodiesEditor[pick];
    // Taking the figure out of the pool keeps it from being drawn twice; when the pool runs dry,
    // the wall is simply shorter.
    _bodiesEditor.erase(_bodiesEditor.begin() + pick);
    if (!body) continue;
    body->transform()->SetPosition(spot);
    body->transform()->LookAt(sv::Vector3{ballPosition.x, 0, ballPosition.z});
    body->SetActive(true);
    _bodies.push_back(body);
  }
}

}  // namespace soccer

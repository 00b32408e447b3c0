/*
 * Follows the ball frame by frame after a kick and settles the shot as a goal or a miss. Shoot's
 * event starts the judging, Update sends each frame to BeforeLine or PastLine by the ball's z, and
 * both end in Finish, which stops the judging and raises EventFinishShoot. Three timers hold the
 * seconds of a losing ball, and a post hit reported in between is kept to decide the area of a
 * goal. Play runs toward larger z, so a growing z is progress.
 */
#include "sports/soccer/GoalDetermine.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"
#include "platform/render/Material.h"
#include "platform/time/Time.h"
#include "platform/tween/Tweens.h"
#include "sports/soccer/Shoot.h"

namespace soccer {
namespace {
constexpr float kIconSmall = 0.6f, kIconLarge = 0.9f, kIconTime = 1;
constexpr float kFaintFlash = 0.196f, kFlashDelay = 0.5f, kFlashFade = 1.5f;

// Half-widths around x = 0: the slower the ball, the nearer the middle it must be to still count
// as on its way.
constexpr float kWideCorridor = 10;
constexpr float kSlowCorridor = 4;
constexpr float kSlow = 2;
constexpr float kStopped = 0.3f;

// An area that is not set contains nothing, so AreaOf passes on to the next one.
bool Inside(const sv::Ref<sv::Renderer>& area, const sv::Vector3& at) {
  return area && area->bounds().Contains(at);
}

}  // namespace

sv::Ref<GoalDetermine> GoalDetermine::share;
GoalEvent GoalDetermine::EventFinishShoot;

void GoalDetermine::Awake() {
  share = this;
  if (_successIcon) _successIcon->gameObject()->SetActive(false);
}

void GoalDetermine::Start() {
  Shoot::EventShoot.Subscribe(this, [this] { eventShoot(); });
}

void GoalDetermine::OnDestroy() { Shoot::EventShoot.Unsubscribe(this); }

// Drops the shot without raising the event, so listeners hear no result for it.
void GoalDetermine::reset() { _goalCheck = false; }

void GoalDetermine::eventShoot() {
  if (!_ball) return;
  _goalCheck = true;
  _count1 = _count2 = _count3 = 0;
  // Both positions start at the ball, so the first Update does not compare with a point of the
  // last shot.
  _posPrev = _posCur = _ball->position();
  _poleArea = Area::None;
}

// Post hits count during a judged shot. A second hit replaces the first.
void GoalDetermine::hitPole(Area poleArea, const sv::Vector3& contactPoint) {
  if (!_goalCheck) return;
  _poleArea = poleArea;
  _contactPointWithPole = contactPoint;
}

void GoalDetermine::Update() {
  if (!_goalCheck || !_ball || !_pointDown) return;
  _posPrev = _posCur;
  _posCur = _ball->position();
  if (_posCur.z < _pointDown->position().z) {
    const auto* body = _ball->gameObject()->GetComponent<sv::Rigidbody>();
    BeforeLine(body ? body->velocity() : sv::Vector3{});
  } else {
    PastLine();
  }
}

// Standing still or moving back feeds _count2, and any forward step clears it. The sideways timer
// is left as it is on such frames and goes on when the ball advances again.
void GoalDetermine::BeforeLine(const sv::Vector3& velocity) {
  const float dt = sv::Time::deltaTime();
  if (_posCur.z <= _posPrev.z) {
    _count2 += dt;
    if (_count2 > kPatience) Finish(false, Area::None);
    return;
  }
  _count2 = 0;
  const float speed = velocity.magnitude();
  // At speed 5 the corridor is 10, at 1.5 it is 4, and below 0.3 it is 0, so a nearly stopped ball
  // off the middle runs out of time. A ball at x = 5 is thus fine at speed 5, but at 1.5 it is
  // timed while it drifts outward.
  _distance = speed < kStopped ? 0 : speed < kSlow ? kSlowCorridor : kWideCorridor;
  if (std::fabs(_posCur.x) <= _distance) {
    _count3 = 0;
  } else if (std::fabs(_posCur.x) > std::fabs(_posPrev.x) || speed < kStopped) {
    _count3 += dt;
    if (_count3 > kPatience) Finish(false, Area::None);
  } else {
    // Wide but coming back toward the middle: the ball gets its full second again.
    _count3 = 0;
  }
}

void GoalDetermine::PastLine() {
  // All four markers are needed: with one unset no ball is in the box, and the shot ends as a miss
  // after a second past the line.
  const bool inBox = _pointBack && _pointLeft && _pointRight && _pointUp &&
                     _posCur.z <= _pointBack->position().z &&
                     _posCur.x > _pointLeft->position().x &&
                     _posCur.x < _pointRight->position().x &&
                     _posCur.y < _pointUp->position().y && _posCur.y > 0;
  if (inBox) {
    _count1 = 0;
    // A ball that goes in off a post scores for the post's area, with the marker at the contact
    // point, wherever it crosses.
    const Area area = _poleArea == Area::None ? AreaOf(_posCur) : _poleArea;
    setGoalSuccesIcon(area, _poleArea == Area::None ? _posCur : _contactPointWithPole);
    Finish(true, area);
    return;
  }
  // Outside the box the ball has a second in all to get in. The time adds up even if it crosses
  // back over the line in between.
  _count1 += sv::Time::deltaTime();
  if (_count1 > kPatience) Finish(false, Area::None);
}

std::array<sv::Renderer*, 5> GoalDetermine::Effects() const {
  return {_effectTop.get(), _effectLeft.get(), _effectRight.get(), _effectCornerLeft.get(),
          _effectCornerRight.get()};
}

// Every area lights up with a goal, the top and top-left ones faintly; the top one fades out
// after half a second and then all go dark.
void GoalDetermine::FlashAreas() {
  for (sv::Renderer* effect : Effects()) {
    if (effect) effect->gameObject()->SetActive(true);
  }
  for (sv::Renderer* faint : {_effectTop.get(), _effectCornerLeft.get()}) {
    if (faint) faint->material()->color.a = kFaintFlash;
  }
  if (!_effectTop) return;
  sv::Tweens::Fade(_effectTop->material(), 0, kFlashFade, _effectTop->gameObject())
      .SetDelay(kFlashDelay)
      .OnComplete([judge = sv::Ref<GoalDetermine>(this)] {
        // This runs two seconds after the goal, 0.5 of delay and 1.5 of fade, when the judge may
        // be gone with its scene.
        if (!judge) return;
        for (sv::Renderer* effect : judge->Effects()) {
          if (effect) effect->gameObject()->SetActive(false);
        }
      });
}

// The marker grows from 0.6 to 0.9 over a second, fading in and out, then hides.
void GoalDetermine::setGoalSuccesIcon(Area area, const sv::Vector3& position) {
  FlashAreas();
  if (!_successIcon) return;
  sv::Transform& icon = *_successIcon->transform();
  icon.SetPosition(position);
  icon.SetLocalScale({kIconSmall, kIconSmall, 1});
  const sv::MaterialPtr material = _successIcon->material();
  sv::Color color = area == Area::Normal || area == Area::None ? _centerNormal : _centerCritical;
  // Alpha starts at 0.5, reaches 1 after half a second and 0 after another half, just as the
  // scaling ends and hides the icon.
  color.a = 0.5f;
  material->color = color;
  _successIcon->gameObject()->SetActive(true);
  sv::Tweens::Fade(material, 1, kIconTime / 2)
      .OnComplete([material] { sv::Tweens::Fade(material, 0, kIconTime / 2); });
  sv::Tweens::Scale(icon, {kIconLarge, kIconLarge, 1}, kIconTime)
      .OnComplete([icon = sv::Ref<sv::GameObject>(_successIcon->gameObject())] {
        if (icon) icon->SetActive(false);
      });
}

// The first match wins, so where the top area overlaps a corner the goal counts as Top. A goal
// outside all of them is Normal.
Area GoalDetermine::AreaOf(const sv::Vector3& at) const {
  if (Inside(_areaTop, at)) return Area::Top;
  if (Inside(_areaLeft, at)) return Area::Left;
  if (Inside(_areaRight, at)) return Area::Right;
  if (Inside(_areaCornerLeft, at)) return Area::CornerLeft;
  if (Inside(_areaCornerRight, at)) return Area::CornerRight;
  return Area::Normal;
}

void GoalDetermine::Finish(bool isGoal, Area area) {
  // Cleared before the event, so a listener that starts a new shot is not undone and the same shot
  // cannot finish twice.
  _goalCheck = false;
  EventFinishShoot.Raise(isGoal, area);
}

}  // namespace soccer

/*
 * Projects the ball's flight onto the goal plane at each physics step while a shot is live. The
 * kick event opens that window and the judge's event closes it; Target hands out the latest marker
 * position.
 */
#include "sports/soccer/BallTarget.h"

#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "sports/soccer/GoalDetermine.h"
#include "sports/soccer/KeeperMath.h"
#include "sports/soccer/Shoot.h"
#include "sports/soccer/ShootAI.h"

namespace soccer {

sv::Ref<BallTarget> BallTarget::share;

void BallTarget::Start() {
  Shoot::EventShoot.Subscribe(this, [this] { _isShoot = true; });
  GoalDetermine::EventFinishShoot.Subscribe(this, [this](bool, Area) { _isShoot = false; });
}

void BallTarget::OnDestroy() {
  Shoot::EventShoot.Unsubscribe(this);
  GoalDetermine::EventFinishShoot.Unsubscribe(this);
}

sv::Vector3 BallTarget::Target() const {
  // Without a marker this returns the zero vector, which callers cannot tell from a real target at
  // the origin.
  return _ballTarget ? _ballTarget->position() : sv::Vector3{};
}

void BallTarget::FixedUpdate() {
  if (!_isShoot || !_ball || !_ballTarget || !_endPoint) return;
  const sv::Vector3 ball = _ball->position();
  // Empty when there is no computer kicker or it is not steering; the ball's own position and
  // velocity are then used.
  const auto steered = ShootAI::shareAI ? ShootAI::shareAI->SteeredLine() : std::nullopt;
  const sv::Vector3 from = steered ? steered->point : ball;
  const sv::Vector3 along = steered ? steered->direction : _ball->velocity();
  _ballTarget->SetPosition(
      KeeperMath::PredictTarget(from, along, _endPoint->position(), _endPoint->up()));
  if (_ballTargetPrevious) _ballTargetPrevious->SetPosition(ball);
}

}  // namespace soccer

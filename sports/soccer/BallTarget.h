#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace sv {
class Rigidbody;
class Transform;
}  // namespace sv

namespace soccer {

// Tracks where a live shot will cross the goal: every physics step from the kick until the
// judge decides, its marker moves to the point the ball's line of flight meets the goal plane.
// A computer kick curls along its path until its last waypoint, so while it is steered its
// line of flight is the path's last leg, not the ball's passing direction (which would send
// the keeper the wrong way on every curling kick).
class BallTarget : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "BallTarget";
  static sv::Ref<BallTarget> share;

  sv::Ref<sv::Rigidbody> _ball;
  sv::Ref<sv::Transform> _ballTarget;          // the predicted-target marker
  sv::Ref<sv::Transform> _ballTargetPrevious;  // follows the ball
  sv::Ref<sv::Transform> _endPoint;            // its position and up direction: the goal plane
  bool _isShoot = false;

  void Awake() override { share = this; }
  void Start() override;
  void OnDestroy() override;
  void FixedUpdate() override;

  sv::Vector3 Target() const;
};

}  // namespace soccer

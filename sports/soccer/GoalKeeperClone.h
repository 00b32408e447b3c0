#pragma once
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class Animation;
class AnimationState;
class Transform;
}  // namespace sv

namespace soccer {

// The keeper's unseen double. It holds the end of the dive the keeper would play now, turned to
// the side as the keeper flies, so its hand markers show how far the hands stretch beyond the
// body in that dive: the keeper flies the rest of the way to the ball and no further.
class GoalKeeperClone : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "GoalKeeperClone";
  static sv::Ref<GoalKeeperClone> share;

  sv::Ref<sv::Transform> _pointLeft, _pointRight;  // the hand markers
  float nearDistanceLeft = 0;
  float nearDistanceRight = 0;
  sv::Ref<sv::Transform> cacheTrans;

  void Awake() override;
  // The wide dive until the keeper reads a shot.
  void Start() override;
  void FixedUpdate() override { Measure(); }

  // Takes up the end pose of the dive `state` (kept when it is held already).
  void Rehearse(const char* state);
  // The dive held now, or none before the first.
  const sv::AnimationState* Current() const;

 private:
  void Measure();

  sv::Ref<sv::Animation> _animation;
  std::string _held;
};

}  // namespace soccer

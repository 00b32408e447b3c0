#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "sports/soccer/KeeperMath.h"

namespace sv {
class Animation;
class AnimationState;
class Figure;
struct Collision;
}  // namespace sv

namespace soccer {

// The goalkeeper on the goal line. Each turn it stands back on the line between the posts
// facing the ball. Where a shot's target is tracked (BallTarget in the scene) it reads each
// shot, dives so that its hands arrive with the ball and reaches toward it; a ball that touches
// it or a post takes the reach away for the rest of the shot.
class GoalKeeper : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "GoalKeeper";
  static constexpr const char* kIdle = "idle";
  static constexpr const char* kSave = "save";
  static constexpr const char* kSaveCenter = "save center";

  static sv::Ref<GoalKeeper> share;
  static sv::Event<> EventBallHitGK;

  float _weight = 1;
  KeeperMath::Settings _reach;
  float _predictFactor = 2;
  float _delayFactor = 1;  // set by the level
  float _goalKeeperZ = -0.5f;
  bool isEvaluateTarget = true;

  KeeperMath::Blend _blend;
  bool _isJumped = true;
  bool _isShootEnd = true;
  int _isTouchedTheBall = 1;
  float _startTime = 0;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void FixedUpdate() override;
  void LateUpdate() override;

  void reset();
  // The dive state being played, or none.
  const sv::AnimationState* Diving() const;
  // The ball touched the keeper or a post: no more reach this shot.
  void Touched();

 private:
  void checkJump();
  void doJump(float startTime);
  void placeGK();
  void Reach();
  void OnBallCollision(const sv::Collision& collision);

  sv::Ref<sv::Animation> _animation;
  sv::Ref<sv::Figure> _figure;
  sv::Vector3 home_;
  sv::Quaternion homeRotation_;
};

}  // namespace soccer

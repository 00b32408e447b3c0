#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace soccer {

class GoalKeeper;

// Moves the goalkeeper sideways: the planned dive toward the shot's target (as far as the
// level's flying distance reaches), the slide after a save, and the walk on the move buttons.
// The computer keeps goal unless the player takes it over.
class GoalKeeperHorizontalFly : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "GoalKeeperHorizontalFly";
  static sv::Ref<GoalKeeperHorizontalFly> share;
  static sv::Event<float> EventChangeFlyDistance;
  static sv::Event<bool> EventChangeIsAIControl;

  float _deltaDistance = 1;
  bool _superGoalKeeper = false;
  float _postSaveMoveSpeed = 1;
  float _postSaveMoveDuration = 1;

  bool _isShoot = false;
  float deltaX = 0, beginX = 0, endX = 0;
  float _sign = 1;
  bool isSaving = false, justFinishSaving = false;
  int move = 0;  // -1, 0 or 1, as the move buttons set it
  bool ispressed = false;

  bool IsAIControl() const { return _isAIControl; }
  // The computer's level for the computer, the player's level for the player.
  void SetIsAIControl(bool ai);

  void Awake() override { share = this; }
  void Start() override;
  void OnDestroy() override;
  void Update() override;

  void MoveGKToLeft();
  void MoveGKToRight();
  void MoveGKStop();
  void reset();
  void setFlyDistance(float distance);

  const sv::MethodTable& Methods() const override;

 private:
  void calculateFlyingDistance();
  // How far the hands stretch sideways beyond the body in the dive the keeper would play.
  static float NearDistance(const GoalKeeper& keeper);
  void Dive(float normalizedTime, bool centre);
  void SlideAfterSave();

  bool _isAIControl = true;
  bool _started = false;
  float _afterSave = 0;
  bool previousIsSaving = false;
};

}  // namespace soccer

#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace soccer {

// The turn manager of a kicking scene: prepares the next turn at a new random spot or the same
// one, and puts the keeper, the goal judge and the camera back for it.
class DemoShoot : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "DemoShoot";
  static sv::Ref<DemoShoot> share;

  int initialGKLevel = 0;

  bool IsWallKick() const { return _isWallKick; }
  // Turns use a wall or not; a wall is placed at the ball at once.
  void SetIsWallKick(bool wallKick);

  void Awake() override { share = this; }
  void Reset(bool shouldRandomNewPos);
  void OnClick_NewTurnRandomPosition() { Reset(true); }
  void OnClick_NewTurnSamePosition() { Reset(false); }

  const sv::MethodTable& Methods() const override;

  bool _isWallKick = false;  // scene setting

 private:
  void PlaceWall() const;
};

// Starts the next turn a little after the goal judge has decided the last shot.
class AutoResetAfterShootFinish : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "AutoResetAfterShootFinish";

  float resetAfter = 1.5f;
  bool RandomNewPos = false;

  void Start() override;
  void OnDestroy() override;
};

}  // namespace soccer

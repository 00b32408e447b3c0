#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class GameObject;
class Text;
}  // namespace sv

namespace soccer {

// The keeper's control panel: the two move buttons (held to walk, let go to stop), shown while
// the player keeps goal, and the hint of what to do this turn.
class GKHorizontalFlyDebug : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "GKHorizontalFlyDebug";
  static constexpr const char* kKickHint = "SWIPE UP TO KICK";
  static constexpr const char* kKeepHint = "HOLD < OR > TO MOVE YOUR KEEPER";

  static sv::Ref<GKHorizontalFlyDebug> share;

  sv::Ref<sv::Text> tutorial;
  sv::Ref<sv::GameObject> _buttonGKLeft, _buttonGKRight;
  sv::Ref<sv::Text> _labelGKDeltaDistance;  // of the tuning panel's flying-distance slider

  void Awake() override { share = this; }
  void Start() override;
  void OnDestroy() override;

  void OnToggle_BeGoalKeeper(bool be);
  void OnClick_GKMoveLeft();
  void OnClick_GKMoveRight();
  void StopMove();
  void OnChangeIsAIControl(bool ai);
  // The keeper's extra flying reach: 4 x `value` (0 to 1).
  void onValueChange_GKDeltaDistance(float value);

  const sv::MethodTable& Methods() const override;
};

}  // namespace soccer

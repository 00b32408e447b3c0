#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class Figure;
class GameObject;
}  // namespace sv

namespace soccer {

// The two views of the shoot-out: from behind the ball (the player kicks) or from behind the
// goal (the player keeps it), where the keeper is drawn see-through.
class SwitchCamera : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "SwitchCamera";
  static constexpr float kSeeThrough = 0.4f;
  static sv::Ref<SwitchCamera> share;

  sv::Ref<sv::GameObject> _cameraFront, _cameraBack;
  sv::Ref<sv::Figure> _keeper;
  // The computer's kicker, seen only from behind the goal: from behind the ball the player is
  // the kicker, and a figure there would stand in the way of the goal.
  sv::Ref<sv::GameObject> _kicker;

  void Awake() override { share = this; }
  bool IsFront() const { return _isFront; }
  void SetIsFront(bool front);
  void OnToggle_BeGoalKeeper(bool be) { SetIsFront(!be); }

 private:
  bool _isFront = true;
};

}  // namespace soccer

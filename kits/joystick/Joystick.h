#pragma once
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/ui2d/UIEventReceiver.h"

namespace sv {
class Transform;
class UICamera;
class UISprite;
class UIWidget;
}  // namespace sv

namespace kits {

// A thumb stick of the 2D toolkit. Parked as a nearly clear touch area in the lower left, it
// shows itself under the finger that presses it; its thumb follows that finger within `radius`
// and the offset is reported while dragging, then zero on release. Only the touch that opened
// it moves or closes it.
class Joystick : public sv::Component, public sv::UIEventReceiver {
 public:
  static constexpr std::string_view kClassName = "Joystick";
  using JoystickHandler = sv::Event<sv::Vector3>;

  // Every listener hears every joystick.
  static inline JoystickHandler onJoystickMove;
  static inline JoystickHandler onJoystickStop;
  // Listens to both events through this joystick: its handlers go when this joystick does.
  void Listen(const sv::Object* owner, std::function<void(sv::Vector3)> move,
              std::function<void(sv::Vector3)> stop);

  void Awake() override;
  void OnDestroy() override;
  void OnPress(bool pressed) override;
  void OnDrag(sv::Vector2 delta) override;
  void OnClick() override;

  void ShowJoyStick(const sv::Vector3& screen);
  void HideJoyStick();
  void InitJoystick() { HideJoyStick(); }
  void MoveThumb();

  sv::Ref<sv::UIWidget> widget;
  sv::Ref<sv::UISprite> thumb;
  sv::Ref<sv::UICamera> uiCamera;
  int radius = 64;
  bool onPressed = false;
  int touchID = -1;

 private:
  sv::Ref<sv::Transform> myTrans;
  std::vector<const sv::Object*> listeners;
};

}  // namespace kits

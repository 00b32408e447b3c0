#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/ui2d/UIEventReceiver.h"

namespace sv {

class UISprite;
class UIWidget;

// A clickable widget. Its look follows its state: the widget on `tweenTarget` (its own object
// when none is set) fades to the hover, pressed or disabled colour and back to the colour it had
// at first; its sprite shows `normalSprite` (or the hover, pressed and disabled sprites when
// set). A disabled button switches its hit area off, so it takes no touch and reports nothing.
class UIButton : public Component, public UIEventReceiver {
 public:
  static constexpr std::string_view kClassName = "UIButton";
  Ref<GameObject> tweenTarget;
  Color hover{0.88f, 0.88f, 0.88f, 1};
  Color pressed{0.72f, 0.72f, 0.72f, 1};
  Color disabledColor{0.5f, 0.5f, 0.5f, 1};
  float duration = 0.2f;
  std::string hoverSprite;
  std::string pressedSprite;
  std::string disabledSprite;

  Event<> onClick;
  Event<bool> onPress;

  bool isEnabled() const;
  void SetIsEnabled(bool enabled);
  const std::string& normalSprite() const { return normalSprite_; }
  // Shows the sprite at once when the button is in its normal state.
  void SetNormalSprite(std::string name);
  // The colour the widget returns to.
  Color defaultColor();

  void Awake() override { Init(); }
  void OnPress(bool down) override;
  void OnClick() override;
  void OnHover(bool over) override;

 private:
  enum class State { Normal, Hover, Pressed, Disabled };
  void Init();
  void SetState(State state);
  GameObject& Target() const;
  UISprite* TargetSprite() const;

  std::string normalSprite_;
  Color defaultColor_ = Color::white();
  bool initialised_ = false;
  State state_ = State::Normal;
};

}  // namespace sv

/*
 * Turns pointer events into a button state and shows that state by a colour tween and a sprite
 * name on the target. The handlers check isEnabled and then go through SetState, which relies on
 * Init having recorded the original look.
 */
#include "platform/ui2d/UIButton.h"

#include "platform/core/GameObject.h"
#include "platform/ui2d/TweenColor.h"
#include "platform/ui2d/UICollider.h"
#include "platform/ui2d/UISprite.h"

namespace sv {

GameObject& UIButton::Target() const {
  GameObject* target = tweenTarget.get();
  return target ? *target : *gameObject();
}

UISprite* UIButton::TargetSprite() const { return Target().GetComponent<UISprite>(); }

void UIButton::Init() {
  if (initialised_) return;
  // Runs once, before the first tween: a later reading could take a hover or pressed colour for
  // the default.
  initialised_ = true;
  if (auto* widget = Target().GetComponent<UIWidget>()) defaultColor_ = widget->color();
  // A normal sprite that is already set wins over the one the widget shows.
  if (UISprite* sprite = TargetSprite(); sprite && normalSprite_.empty()) {
    normalSprite_ = sprite->spriteName();
  }
}

bool UIButton::isEnabled() const {
  // A button without a collider counts as enabled by its own flag alone.
  const UICollider* collider = GetComponent<UICollider>();
  return enabled() && (!collider || collider->enabled());
}

void UIButton::SetIsEnabled(bool on) {
  Init();
  if (auto* collider = GetComponent<UICollider>()) collider->SetEnabled(on);
  SetState(on ? State::Normal : State::Disabled);
}

void UIButton::SetNormalSprite(std::string name) {
  Init();
  normalSprite_ = std::move(name);
  // In another state the new name waits until SetState next needs it.
  if (state_ != State::Normal) return;
  if (UISprite* sprite = TargetSprite()) sprite->SetSpriteName(normalSprite_);
}

Color UIButton::defaultColor() {
  Init();
  return defaultColor_;
}

void UIButton::OnPress(bool down) {
  if (!isEnabled()) return;
  SetState(down ? State::Pressed : State::Normal);
  onPress.Raise(down);
}

void UIButton::OnClick() {
  if (isEnabled()) onClick.Raise();
}

void UIButton::OnHover(bool over) {
  // Hovering doesn't replace the pressed look; only the release ends it.
  if (isEnabled() && state_ != State::Pressed) SetState(over ? State::Hover : State::Normal);
}

void UIButton::SetState(State state) {
  Init();
  state_ = state;
  // Both arrays follow the order of State, which is their index.
  const Color colors[] = {defaultColor_, hover, pressed, disabledColor};
  const std::string* sprites[] = {&normalSprite_, &hoverSprite, &pressedSprite, &disabledSprite};
  const int i = static_cast<int>(state);
  if (Target().GetComponent<UIWidget>()) {
    // Buttons of a paused game still answer.
    TweenColor::Begin(Target(), duration, colors[i])->ignoreTimeScale = true;
  }
  UISprite* sprite = TargetSprite();
  // A state without its own sprite shows the normal one; if that is empty too, the sprite stays
  // unchanged.
  const std::string& name = sprites[i]->empty() ? normalSprite_ : *sprites[i];
  if (sprite && !name.empty()) sprite->SetSpriteName(name);
}

}  // namespace sv

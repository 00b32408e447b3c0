/*
 * Builds pieces of the match screen in code: each function creates a game object under the given
 * parent, adds its components and returns the piece for further changes. Button is put together
 * from the other two builders, a Box for its face and a Text for its caption, while FadingPanel
 * combines a panel with two alpha tweens and a state controller.
 */
#include "baseball/screen/ScreenParts.h"

#include "baseball/foundation/ui/ControlStateController.h"
#include "platform/core/Transform.h"
#include "platform/ui2d/TweenAlpha.h"
#include "platform/ui2d/UIButton.h"
#include "platform/ui2d/UICollider.h"
#include "platform/ui2d/UIPanel.h"

namespace baseball::parts {
namespace {

// Adds one quarter-second alpha tween; the group number is what tells a panel's two tweens apart.
void Fade(sv::GameObject& target, int group, float from, float to, float delay) {
  auto* tween = target.AddComponent<sv::TweenAlpha>();
  tween->tweenGroup = group;
  tween->from = from;
  tween->to = to;
  tween->duration = 0.25f;
  tween->delay = delay;
}

}  // namespace

sv::UISprite* Box(const std::string& name, sv::Transform* parent, sv::Vector2 at, int width,
                  int height, const sv::Color& color, int depth) {
  sv::GameObject* go = sv::GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(at);
  auto* sprite = go->AddComponent<sv::UISprite>();
  sprite->SetSpriteName("white");
  sprite->SetDimensions(width, height);
  sprite->SetColor(color);
  sprite->SetDepth(depth);
  return sprite;
}

sv::UILabel* Text(const std::string& name, sv::Transform* parent, sv::Vector2 at, int width,
                  int fontSize, const std::string& text, int depth, const sv::Color& color) {
  sv::GameObject* go = sv::GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(at);
  auto* label = go->AddComponent<sv::UILabel>();
  label->SetFontSize(fontSize);
  label->SetOverflow(sv::UILabel::Overflow::ShrinkContent);
  // The box follows the font size: size 20 gives a box 24 high.
  label->SetDimensions(width, fontSize + 4);
  label->SetColor(color);
  label->SetDepth(depth);
  label->SetText(text);
  return label;
}

sv::GameObject* FadingPanel(const std::string& name, sv::Transform* parent, int depth, float stay) {
  sv::GameObject* go = sv::GameObject::Create(name, parent);
  go->AddComponent<sv::UIPanel>()->SetDepth(depth);
  // Group 2 brings the panel from clear to opaque at once; group 1 takes it back after waiting
  // `stay` seconds.
  Fade(*go, 2, 0, 1, 0);
  Fade(*go, 1, 1, 0, stay);
  go->AddComponent<baseball::ControlStateController>();
  return go;
}

sv::GameObject* Button(const std::string& name, sv::Transform* parent, sv::Vector2 at, int width,
                       int height, const std::string& caption, int depth,
                       std::function<void()> onClick) {
  sv::UISprite* face = Box(name, parent, at, width, height, sv::Color(0.93f, 0.56f, 0.12f), depth);
  sv::GameObject* go = face->gameObject();
  go->AddComponent<sv::UICollider>();
  auto* button = go->AddComponent<sv::UIButton>();
  if (onClick) button->onClick.Subscribe(go, std::move(onClick));
  // The caption's font is half the button's height, so a height of 40 gives size 20, and its depth
  // is one above the face so that it draws over it.
  Text("Label", go->transform(), {0, 0}, width - 10, height * 5 / 10, caption, depth + 1);
  return go;
}

}  // namespace baseball::parts

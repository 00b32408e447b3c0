/*
 * Puts together a figure that can walk or fall, and the screen controls that drive it. Walker
 * makes the physical root with the dressed figure as its child and returns the figure's
 * controller. Build then reaches the root as the controller's parent and puts StickWalker there,
 * so that walking moves the capsule and the figure together. Stick makes the joystick that
 * StickWalker listens to, and the button's RagdollSwitch talks to the same controller.
 */
#include "devscenes/RagdollKitScene.h"

#include <string>

#include "baseball/foundation/ui/GlobalScrInfo.h"
#include "devscenes/DevStage.h"
#include "devscenes/StickWalker.h"
#include "kits/joystick/Joystick.h"
#include "kits/ragdoll/RagdollController.h"
#include "kits/ragdoll/RagdollSmothToAnimation.h"
#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/figure/ClipLibrary.h"
#include "platform/figure/Figure.h"
#include "platform/figure/Ragdoll.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Primitives.h"
#include "platform/render/Renderer.h"
#include "platform/ui2d/UIAnchor.h"
#include "platform/ui2d/UICollider.h"
#include "platform/ui2d/UILabel.h"
#include "platform/ui2d/UIRoot.h"
#include "platform/ui2d/UISprite.h"

namespace devscenes {
namespace {

using sv::Color;
using sv::Vector3;
using B = sv::FigureBone;

kits::RagdollController& Walker() {
  sv::GameObject& root = *sv::GameObject::Create("Player");
  auto& capsule = *root.AddComponent<sv::CapsuleCollider>();
  // The centre height 0.9 is half of 1.8, so the capsule runs from 0 to 1.8 and the root's origin
  // lies at its lower end. A new height needs a new centre.
  capsule.SetHeight(1.8f);
  capsule.SetRadius(0.3f);
  capsule.SetCenter({0, 0.9f, 0});
  // Contacts may push the body but not tip it over; StickWalker sets the heading through the
  // transform.
  root.AddComponent<sv::Rigidbody>()->SetConstraints(sv::RigidbodyConstraints::FreezeRotation);
  sv::Figure& figure = DressedFigure("Body", 0);
  figure.transform()->SetParent(root.transform(), false);
  figure.gameObject()->AddComponent<sv::Ragdoll>();
  figure.gameObject()->AddComponent<kits::RagdollSmothToAnimation>();
  auto& controller = *figure.gameObject()->AddComponent<kits::RagdollController>();
  // The controller sits on the figure, so it is handed the root above it and the bones below it.
  // The bones must come from this same figure.
  controller.parentTf = root.transform();
  controller.rootTf = figure.bone(B::Hips);
  controller.toeTfs = {figure.bone(B::FootL), figure.bone(B::FootR)};
  controller.dirTfs = {figure.bone(B::Hips), figure.bone(B::Neck)};
  return controller;
}

// The depths passed in stack the pad's back (1) under its thumb (2), and the fall button (3) under
// its label (5, set in Text).
sv::UISprite* Box(const std::string& name, sv::Transform* parent, Vector3 at, int w, int h,
                  const Color& color, int depth) {
  sv::GameObject* go = sv::GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(at);
  auto* sprite = go->AddComponent<sv::UISprite>();
  sprite->SetSpriteName("white");
  sprite->SetDimensions(w, h);
  sprite->SetColor(color);
  sprite->SetDepth(depth);
  return sprite;
}

// Narrow enough for a portrait window.
constexpr int kHintWidth = 250;

// The height starts at one line, equal to the font size, and may grow, so a text wider than
// `width` wraps onto further lines.
sv::GameObject& Text(const std::string& name, sv::Transform* parent, const std::string& text, int size,
                     int width) {
  sv::GameObject* go = sv::GameObject::Create(name, parent);
  auto* label = go->AddComponent<sv::UILabel>();
  label->SetFontSize(size);
  label->SetDimensions(width, size);
  label->SetOverflow(sv::UILabel::Overflow::ResizeHeight);
  label->SetColor({0.08f, 0.1f, 0.16f});
  label->SetDepth(5);
  label->SetText(text);
  return *go;
}

// Keeps a control in a corner of the window, whatever its shape.
void Corner(sv::GameObject& control, sv::UIPivot corner, sv::Vector2 offset) {
  auto& anchor = *control.AddComponent<sv::UIAnchor>();
  anchor.side = corner;
  anchor.pixelOffset = offset;
}

// The stick parks a width to the left of its pad and half its height below: the pad is placed
// so that the parked touch area is the lower left corner of the screen.
kits::Joystick& Stick(sv::UIRoot& ui) {
  const float fit = baseball::GlobalScrInfo::screenWidthFit();
  sv::GameObject* holder = sv::GameObject::Create("Stick Pad", ui.transform());
  // With a fit of 1 this is -400 + 1.5 * 266.7 = 0. Parked one width to the left, the area is
  // centred on -266.7 and its left edge is at -400. The fit scales both terms, so the sum stays 0
  // on other screens.
  holder->transform()->SetLocalPosition({-fit * 400 + 1.5f * (fit * 800 / 3), 0, 0});
  sv::UISprite* back = Box("Joystick", holder->transform(), {}, 128, 128, {0.2f, 0.22f, 0.3f}, 1);
  back->gameObject()->AddComponent<sv::UICollider>();
  sv::UISprite* thumb = Box("Thumb", back->transform(), {}, 56, 56, {0.95f, 0.95f, 0.95f}, 2);
  auto& stick = *back->gameObject()->AddComponent<kits::Joystick>();
  stick.widget = back;
  stick.thumb = thumb;
  return stick;
}

}  // namespace

void RagdollKitScene::Register() {
  sv::SceneManager::Register({-1, kName, &RagdollKitScene::Build, sv::Orientation::Landscape});
}

void RagdollKitScene::Build(sv::Scene&) {
  BuildStage({0, 4, -8}, {0, 0.8f, 1});
  kits::RagdollController& controller = Walker();
  sv::UIRoot& ui = *sv::UIRoot::Create("UI Root", 480);
  kits::Joystick& pad = Stick(ui);
  auto& walker = *controller.transform()->parent()->gameObject()->AddComponent<StickWalker>();
  walker.controller = &controller;
  walker.pad = &pad;
  sv::UISprite* button = Box("Fall Button", ui.transform(), {}, 160, 60, {0.95f, 0.85f, 0.3f}, 3);
  // For a 160 by 60 box centred on its anchor point this leaves 95 - 80 = 15 to the right edge and
  // 45 - 30 = 15 to the top.
  Corner(*button->gameObject(), sv::UIPivot::TopRight, {-95, -45});
  button->gameObject()->AddComponent<sv::UICollider>();
  button->gameObject()->AddComponent<RagdollSwitch>()->controller = &controller;
  Text("Fall Label", button->transform(), "Fall / Get up", 22, 160);
  sv::GameObject& hint = Text("Hint", ui.transform(), "Drag in the lower left to walk", 20, kHintWidth);
  // Under the button, where a tall window has room for it too.
  Corner(hint, sv::UIPivot::Top, {0, -110});
}

}  // namespace devscenes

/*
 * Builds a small portrait UI scene in code: a backdrop, a panel with a title and a button, and a
 * separate probe object that opens the panel and handles the click. Registration only hands the
 * scene manager the build function. The build creates parents before children, because each child
 * needs its parent's transform, and depth rises with nesting from the backdrop at 0 to the
 * button's caption at 3.
 */
#include "devscenes/TestUIScene.h"

#include <string>

#include "devscenes/TestUI.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/ui2d/UIButton.h"
#include "platform/ui2d/UICollider.h"
#include "platform/ui2d/UILabel.h"
#include "platform/ui2d/UIRoot.h"
#include "platform/ui2d/UISprite.h"

namespace devscenes {
namespace {

sv::GameObject& Box(const char* name, sv::Transform* parent, sv::Vector2 at, int width, int height,
                    const sv::Color& color, int depth) {
  sv::GameObject& go = *sv::GameObject::Create(name, parent);
  // The position is local to the parent, so the button's y of -60 is measured from the dialog and
  // not from the root.
  go.transform()->SetLocalPosition(at);
  auto* sprite = go.AddComponent<sv::UISprite>();
  sprite->SetSpriteName("white");
  sprite->SetDimensions(width, height);
  sprite->SetColor(color);
  sprite->SetDepth(depth);
  return go;
}

void Text(const char* name, sv::Transform* parent, sv::Vector2 at, int fontSize,
          const std::string& text, int depth) {
  sv::GameObject& go = *sv::GameObject::Create(name, parent);
  go.transform()->SetLocalPosition(at);
  auto* label = go.AddComponent<sv::UILabel>();
  label->SetFontSize(fontSize);
  label->SetDimensions(400, fontSize);
  label->SetColor(sv::Color::white());
  label->SetDepth(depth);
  label->SetText(text);
}

}  // namespace

void TestUIScene::Register() {
  sv::SceneManager::Register({-1, kName, &TestUIScene::Build, sv::Orientation::Portrait});
}

void TestUIScene::Build(sv::Scene&) {
  sv::UIRoot* root = sv::UIRoot::Create("UI Root", 960);
  Box("Background", root->transform(), {0, 0}, 2000, 2000, {0.12f, 0.16f, 0.22f}, 0);
  sv::GameObject& dialog = Box("Dialog", root->transform(), {0, 0}, 420, 300, {0.2f, 0.35f, 0.6f}, 1);
  Text("Title", dialog.transform(), {0, 80}, 36, "TestUI", 2);
  sv::GameObject& button = Box("Button", dialog.transform(), {0, -60}, 200, 80, {0.9f, 0.6f, 0.15f}, 2);
  button.AddComponent<sv::UICollider>();
  Text("Label", button.transform(), {0, 0}, 32, "OK", 3);
  dialog.SetActive(false);
  auto& ui = *dialog.AddComponent<baseball::UIDialog>();

  auto& probe = *sv::GameObject::Create("TestUI")->AddComponent<TestUI>();
  // Must be set before the probe's Start runs, because Start skips an empty reference and the
  // dialog would stay hidden.
  probe.ui = &ui;
  // The handler captures a Ref instead of the raw pointer and tests it at each click, so an empty
  // one skips the call.
  sv::Ref<TestUI> self(&probe);
  button.AddComponent<sv::UIButton>()->onClick.Subscribe(&probe, [self] {
    if (self) self->OnClick();
  });
}

}  // namespace devscenes

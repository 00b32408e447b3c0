/*
 * Builds the loading scene in code. The app and platform objects come first, then the UI root with
 * a panel that carries LoadingScene, and under that panel the boxes and labels. The labels and
 * dots are handed to the screen's fields as they are made; LoadingScene finds them only through
 * those fields and skips the ones left empty.
 */
#include "baseball/foundation/ui/LoadingSceneBuilder.h"

#include <string>

#include "baseball/foundation/root/AppManager.h"
#include "baseball/foundation/root/Platform.h"
#include "baseball/foundation/ui/LoadingScene.h"
#include "baseball/foundation/ui/UIRootFit.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui2d/UIPanel.h"
#include "platform/ui2d/UIRoot.h"
#include "platform/ui2d/UISprite.h"

namespace baseball {
namespace {

// The width is fixed and longer text grows downwards in lines, so the font size serves only as the
// starting height. Depth 2 puts text above the boxes, which use 0 and 1.
sv::UILabel* Label(const std::string& name, sv::Transform* parent, sv::Vector2 at, int fontSize,
                   int width, const sv::Color& color) {
  sv::GameObject* go = sv::GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(at);
  auto* label = go->AddComponent<sv::UILabel>();
  label->SetFontSize(fontSize);
  label->SetOverflow(sv::UILabel::Overflow::ResizeHeight);
  label->SetDimensions(width, fontSize);
  label->SetColor(color);
  label->SetDepth(2);
  return label;
}

// A plain "white" sprite tinted with `color`; a higher `depth` is drawn over a lower one.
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

}  // namespace

void LoadingSceneBuilder::Build(sv::Scene&) {
  sv::GameObject::Create("AppManager")->AddComponent<AppManager>();
  sv::GameObject::Create("Platform")->AddComponent<Platform>();

  sv::UIRoot* root = sv::UIRoot::Create("UI Root", 480);
  root->gameObject()->AddComponent<UIRootFit>();
  sv::Transform* top = root->transform();
  sv::GameObject* panelObject = sv::GameObject::Create("Loading", top);
  panelObject->AddComponent<sv::UIPanel>();
  sv::Transform* panel = panelObject->transform();
  auto* screen = panelObject->AddComponent<LoadingScene>();

  // Made much larger than the rest of the layout so that it still fills the view on wide screens.
  Box("Background", panel, {0, 0}, 2000, 2000, sv::Color(0.05f, 0.12f, 0.25f), 0);
  // The tip labels are 600 wide and so fit inside this 640 wide frame.
  Box("TipsFrame", panel, {0, -120}, 640, 150, sv::Color(0.1f, 0.22f, 0.42f), 1);
  const sv::Color gold(0.91f, 0.58f, 0.14f);
  screen->labelTitle = Label("labelTitle", panel, {0, -70}, 28, 600, gold);
  screen->labelTips = Label("labelTips", panel, {0, -130}, 22, 600, sv::Color::white());
  sv::UILabel* loading = Label("labelLoading", panel, {-20, 60}, 36, 220, sv::Color::white());
  loading->SetText("LOADING");
  screen->labelLoading = loading;
  for (int k = 0; k < 3; ++k) {
    // The dots stand at x 78, 92 and 106, to the right of the word.
    sv::UILabel* dot = Label("point", panel, {static_cast<float>(78 + 14 * k), 60}, 36, 16,
                             sv::Color::white());
    dot->SetText(".");
    // Hidden until LoadingScene::Update shows the first one after half a second.
    dot->gameObject()->SetActive(false);
    // The order matters: Update lights the dots from index 0 upwards, so index 0 must be the
    // leftmost.
    screen->point[k] = dot->gameObject();
  }
}

}  // namespace baseball

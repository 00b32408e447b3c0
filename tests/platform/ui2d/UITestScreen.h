#pragma once
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Pointer.h"
#include "platform/ui2d/UICamera.h"
#include "platform/ui2d/UICollider.h"
#include "platform/ui2d/UIRoot.h"
#include "platform/ui2d/UISprite.h"
#include "tests/support/TestApp.h"

namespace sv::test {

// A 2D root on the test app's 540 x 960 screen: 480 UI units high, so one UI unit is two
// pixels and the screen is 270 x 480 units around the root's origin.
struct UITestScreen {
  UIRoot* root = nullptr;

  void Build(TestApp& app, const std::function<void(UITestScreen&)>& fill = {}) {
    // The shared pointer flag outlives an application; start each test with it free.
    Pointer::SetOverUI(false);
    app.LoadScene("ui", [&](Scene&) {
      root = UIRoot::Create("UI Root", 480);
      if (fill) fill(*this);
    });
  }

  UICamera& camera() const { return *root->uiCamera(); }
  Transform* top() const { return root->transform(); }

  // A plain sprite of the given size at a local position, with a hit area when asked.
  static UISprite* Sprite(Transform* parent, const std::string& name, Vector2 at, int w, int h,
                          int depth = 0, bool hit = false) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    auto* sprite = go->AddComponent<UISprite>();
    sprite->SetSpriteName("white");
    sprite->SetDimensions(w, h);
    sprite->SetDepth(depth);
    if (hit) go->AddComponent<UICollider>();
    return sprite;
  }

  // Where a widget's centre shows on the screen.
  Vector2 ScreenOf(const UIWidget& w) const {
    const auto c = w.worldCorners();
    return camera().WorldToScreenPoint((c[0] + c[2]) * 0.5f);
  }
};

}  // namespace sv::test

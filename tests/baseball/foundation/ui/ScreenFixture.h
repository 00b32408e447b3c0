#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "baseball/foundation/root/BackKeyManager.h"
#include "baseball/foundation/root/QualityManager.h"
#include "baseball/foundation/ui/ControlStateController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui2d/TweenAlpha.h"
#include "platform/ui2d/TweenScale.h"
#include "platform/ui2d/UIPanel.h"
#include "platform/ui2d/UIRoot.h"
#include "platform/ui2d/UISprite.h"
#include "tests/support/TestApp.h"

namespace baseball::testing {

// A screen under a 2D root: a panel whose alpha the bring-in group (2) fades from 0 to 1 and a
// child sprite that the dismiss group (1) fades from 1 to 0, each over half a second.
struct TestScreen {
  sv::GameObject* obj = nullptr;
  ControlStateController* controller = nullptr;
  sv::UIPanel* panel = nullptr;
  sv::TweenAlpha* bringIn = nullptr;
  sv::TweenAlpha* dismiss = nullptr;
  sv::GameObject* content = nullptr;

  // Builds the objects in the current scene; `setUp` adjusts the controller before it wakes
  // with the rest of the scene.
  void Build(const std::function<void(TestScreen&)>& setUp = {}) {
    auto* root = sv::UIRoot::Create("UI Root", 480);
    obj = sv::GameObject::Create("Screen", root->transform());
    panel = obj->AddComponent<sv::UIPanel>();
    bringIn = Fade(*obj, 2, 0, 1);
    content = sv::GameObject::Create("Content", obj->transform());
    auto* sprite = content->AddComponent<sv::UISprite>();
    sprite->SetSpriteName("white");
    dismiss = Fade(*content, 1, 1, 0);
    controller = obj->AddComponent<ControlStateController>();
    if (setUp) setUp(*this);
  }

  static sv::TweenAlpha* Fade(sv::GameObject& target, int group, float from, float to) {
    auto* tween = target.AddComponent<sv::TweenAlpha>();
    tween->tweenGroup = group;
    tween->from = from;
    tween->to = to;
    tween->duration = 0.5f;
    return tween;
  }
};

// The screens run on a chosen quality tier.
class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QualityManager::Reset();
    UseTier(Quality::High);
    app = std::make_unique<sv::test::TestApp>();
    BackKeyManager::Init();
    BackKeyManager::Instance()->PopAllFromStack();
  }
  void TearDown() override {
    app.reset();
    QualityManager::Reset();
  }
  static void UseTier(Quality tier) {
    QualityManager::Reset();
    QualityManager::ForceQuality(tier);
  }
  void Load(const std::function<void(TestScreen&)>& setUp = {}) {
    app->LoadScene("menu", [&](sv::Scene&) { screen.Build(setUp); });
  }

  TestScreen screen;
  std::unique_ptr<sv::test::TestApp> app;
};

}  // namespace baseball::testing

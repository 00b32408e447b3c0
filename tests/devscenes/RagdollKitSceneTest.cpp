#include <gtest/gtest.h>

#include <filesystem>

#include "devscenes/RagdollKitScene.h"
#include "kits/ragdoll/RagdollController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/render/Window.h"
#include "platform/ui2d/UICamera.h"
#include "platform/ui2d/UISprite.h"
#include "tests/support/TestApp.h"

using namespace sv;

namespace {

class RagdollKitScene : public ::testing::Test {
 protected:
  RagdollKitScene() {
    Screen::SetSize(1280, 720);
    devscenes::RagdollKitScene::Register();
    EXPECT_TRUE(t.LoadScene(devscenes::RagdollKitScene::kName));
    t.Step();
  }
  Vector2 ScreenOf(const char* name) const {
    const auto* widget = GameObject::Find(name)->GetComponent<UISprite>();
    const auto c = widget->worldCorners();
    return UICamera::Find(*widget->gameObject())->WorldToScreenPoint((c[0] + c[2]) * 0.5f);
  }
  kits::RagdollController& controller() const {
    return *GameObject::Find("Body")->GetComponent<kits::RagdollController>();
  }
  Vector3 Player() const { return GameObject::Find("Player")->transform()->position(); }
  sv::test::TestApp t;
};

TEST_F(RagdollKitScene, TheStickWalksTheFigureAndTheButtonLetsItFallAndGetUp) {
  const Vector3 start = Player();
  t.Press({150, 110});
  t.Drag({150, 260});
  t.StepSeconds(1.5f);
  t.Release({150, 260});
  EXPECT_GT(Player().z - start.z, 2) << "thumb up walks away from the camera";

  t.Tap(ScreenOf("Fall Button"));
  EXPECT_TRUE(controller().IsRagdoll());
  t.StepSeconds(2.5f);
  t.Tap(ScreenOf("Fall Button"));
  EXPECT_FALSE(controller().IsRagdoll());
  t.StepSeconds(2.5f);
  EXPECT_TRUE(controller().IsSmoothRagdollToAnimationOver());
}

TEST_F(RagdollKitScene, APictureShowsTheFallenFigureTheStickAndTheButton) {
  std::string error;
  auto window = Window::Open({"ragdoll kit", 1280, 720, true, false}, error);
  ASSERT_TRUE(window) << error;
  window->Poll();
  t.Tap(ScreenOf("Fall Button"));
  t.StepSeconds(1.5f);
  ASSERT_TRUE(window->Screenshot((std::filesystem::current_path() / "ragdoll_kit.png").string()));
  const Color32 button = window->ReadPixels()[static_cast<size_t>(640) * 1280 + 1090];
  EXPECT_GT(button.r, 200);
  EXPECT_GT(button.g, 180);
  EXPECT_LT(button.b, 120);
}

}  // namespace

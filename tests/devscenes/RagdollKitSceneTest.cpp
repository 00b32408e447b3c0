/*
 * Works the ragdoll kit scene as a player would, by dragging the stick and tapping the fall
 * button, then looks at the figure's state and at the drawn button. The one button switches both
 * ways, so a test must keep track of whether the figure is lying or standing. Button positions are
 * worked out from the widget at each use, which lets the same taps work in a wide and in a tall
 * window.
 */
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
    // Corners 0 and 2 lie diagonally opposite, so half their sum is the widget's centre. It is
    // projected by the camera found for that widget, not by the scene's main camera.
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
  // The finger stays down 150 pixels above where it landed while time runs; the walk lasts as long
  // as the stick is held.
  t.StepSeconds(1.5f);
  t.Release({150, 260});
  EXPECT_GT(Player().z - start.z, 2) << "thumb up walks away from the camera";

  t.Tap(ScreenOf("Fall Button"));
  EXPECT_TRUE(controller().IsRagdoll());
  t.StepSeconds(2.5f);
  t.Tap(ScreenOf("Fall Button"));
  EXPECT_FALSE(controller().IsRagdoll());
  // IsRagdoll turns false right at the tap, but blending back into the animation takes longer, so
  // its end is checked only after a wait.
  t.StepSeconds(2.5f);
  EXPECT_TRUE(controller().IsSmoothRagdollToAnimationOver());
}

// In a wide and in a tall window the button stands whole in the top right corner.
TEST_F(RagdollKitScene, APictureShowsTheFallenFigureTheStickAndTheButton) {
  for (const auto [w, h] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
    const std::string name = std::to_string(w) + "x" + std::to_string(h);
    Screen::SetSize(w, h);
    std::string error;
    auto window = Window::Open({"ragdoll kit", w, h, true, false}, error);
    ASSERT_TRUE(window) << error;
    window->Poll();
    // The scene is not loaded again for the second size. This frame lets the layout follow the new
    // screen before the button's position is asked for.
    t.Step();
    t.Tap(ScreenOf("Fall Button"));
    t.StepSeconds(1.5f);
    ASSERT_TRUE(window->Screenshot((std::filesystem::current_path() / ("ragdoll_kit_" + name + ".png")).string()));
    const std::vector<Color32> pixels = window->ReadPixels();
    const Vector2 at = ScreenOf("Fall Button");
    EXPECT_GT(at.x, w / 2) << name;
    EXPECT_GT(at.y, h / 2) << name;
    // Above the caption, inside the button's top edge; and its far corner on the screen.
    for (const Vector2 spot : {at + Vector2{0, 30}, at + Vector2{w < h ? 70.0f : 110.0f, 30}}) {
      const int x = static_cast<int>(spot.x), y = static_cast<int>(spot.y);
      ASSERT_TRUE(x >= 0 && x < w && y >= 0 && y < h) << name;
      const Color32 button = pixels[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
      EXPECT_GT(button.r, 200) << name;
      EXPECT_GT(button.g, 180) << name;
      EXPECT_LT(button.b, 120) << name;
    }
    // Gets the figure up again; otherwise the first tap of the next round would raise it instead
    // of letting it fall.
    t.Tap(ScreenOf("Fall Button"));
    t.StepSeconds(2.5f);
  }
}

}  // namespace

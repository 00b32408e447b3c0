/*
 * Builds the match screen in windows of several shapes and checks, in screen pixels, that its
 * scoreboard and pause groups are not cut off at an edge.
 */
#include <gtest/gtest.h>

#include <string>

#include "baseball/screen/MatchScreenScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/ui2d/UICamera.h"
#include "platform/ui2d/UIWidget.h"
#include "tests/support/TestApp.h"

namespace baseball::testing {
namespace {

// Every widget of the shown HUD group lies whole inside the window, as the UI camera draws it.
void ExpectInsideWindow(const char* group, int width, int height) {
  sv::GameObject* root = sv::GameObject::Find(group);
  // A failed assertion leaves only this helper; the calling test goes on to its next group.
  ASSERT_TRUE(root) << group;
  const sv::UICamera* camera = sv::UICamera::Find(*root);
  ASSERT_TRUE(camera);
  for (sv::UIWidget* widget : root->GetComponentsInChildren<sv::UIWidget>()) {
    for (const sv::Vector3& corner : widget->worldCorners()) {
      const sv::Vector2 at = camera->WorldToScreenPoint(corner);
      const std::string where = std::string(group) + "/" + widget->gameObject()->name() + " at " +
                                std::to_string(width) + "x" + std::to_string(height);
      // Half a pixel of slack on each side allows for rounding: in a window 1280 wide, a corner at
      // 1280.5 still passes.
      EXPECT_GE(at.x, -0.5f) << where;
      EXPECT_LE(at.x, width + 0.5f) << where;
      EXPECT_GE(at.y, -0.5f) << where;
      EXPECT_LE(at.y, height + 0.5f) << where;
    }
  }
}

TEST(MatchScreenLayoutTest, TheScoreboardAndPauseStayWholeInPortraitAndLandscapeWindows) {
  const struct { int width, height; } sizes[] = {{1280, 720}, {1920, 1080}, {720, 1280}, {1024, 768}};
  for (const auto& size : sizes) {
    sv::test::TestApp app;
    // The size is set before the scene loads, so the layout is built for it, and two frames pass
    // before anything is measured.
    sv::Screen::SetSize(size.width, size.height);
    app.LoadScene("MatchScreen", &MatchScreenScene::Build);
    app.Step(2);
    ExpectInsideWindow("containerBoard", size.width, size.height);
    ExpectInsideWindow("containerPause", size.width, size.height);
  }
}

}  // namespace
}  // namespace baseball::testing

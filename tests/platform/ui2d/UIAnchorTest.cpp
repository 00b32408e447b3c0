/*
 * Checks that anchors put widgets at the sides of the screen or of a container. The first test
 * places a sprite in each corner and compares its corner, seen through the camera, with the
 * screen's at two sizes. The second follows a box with offsets and tells apart a frame update, a
 * disabled anchor and a direct Run().
 */
#include <gtest/gtest.h>

#include "platform/core/Screen.h"
#include "platform/ui2d/UIAnchor.h"
#include "tests/platform/ui2d/UITestScreen.h"

namespace sv::test {
namespace {

struct Corner {
  UIPivot side;
  int cornerIndex;   // into worldCorners: bottom-left, top-left, top-right, bottom-right
  Vector2 screenAt;  // as a share of the screen
};

// The order matters: sprites are created in this order and later matched to these entries by
// index.
const Corner kCorners[] = {
    {UIPivot::BottomLeft, 0, {0, 0}},
    {UIPivot::TopLeft, 1, {0, 1}},
    {UIPivot::TopRight, 2, {1, 1}},
    {UIPivot::BottomRight, 3, {1, 0}},
};

TEST(UIAnchor, PlacesWidgetsInEveryCornerForTwoScreenSizes) {
  TestApp app;
  UITestScreen screen;
  std::vector<UISprite*> sprites;
  screen.Build(app, [&](UITestScreen& s) {
    for (const Corner& c : kCorners) {
      UISprite* sprite = UITestScreen::Sprite(s.top(), "Corner", {}, 40, 30);
      // With the pivot on the anchored side, the sprite's own corner meets the screen's. A centre
      // pivot would leave it 20 by 15 units off.
      sprite->SetPivot(c.side);
      sprite->gameObject()->AddComponent<UIAnchor>()->side = c.side;
      sprites.push_back(sprite);
    }
  });
  // The anchors have already switched themselves off after the first size, so the second one shows
  // that a change of screen size places them again.
  for (Vector2 size : {Vector2(540, 960), Vector2(1280, 720)}) {
    Screen::SetSize(int(size.x), int(size.y));
    app.Step(2);
    for (size_t i = 0; i < sprites.size(); ++i) {
      const Corner& c = kCorners[i];
      const Vector2 at =
          screen.camera().WorldToScreenPoint(sprites[i]->worldCorners()[c.cornerIndex]);
      EXPECT_NEAR(at.x, c.screenAt.x * size.x, 0.5f) << "corner " << i << " at " << size.x;
      EXPECT_NEAR(at.y, c.screenAt.y * size.y, 0.5f) << "corner " << i << " at " << size.x;
      EXPECT_FALSE(sprites[i]->GetComponent<UIAnchor>()->enabled()) << "runs once";
    }
  }
}

TEST(UIAnchor, FollowsAContainerWithOffsetsWhenRunNow) {
  TestApp app;
  UITestScreen screen;
  UISprite* box = nullptr;
  UIAnchor* anchor = nullptr;
  screen.Build(app, [&](UITestScreen& s) {
    box = UITestScreen::Sprite(s.top(), "Box", {10, 20}, 100, 60);
    GameObject* tag = GameObject::Create("Tag", s.top());
    anchor = tag->AddComponent<UIAnchor>();
    anchor->side = UIPivot::TopRight;
    anchor->container = box->gameObject();
    anchor->pixelOffset = {5, -5};
    // A share of the container's size: -0.5 * 100 moves the tag from the right edge at x 60 back
    // to 10, and the pixel offset then makes it 15.
    anchor->relativeOffset = {-0.5f, 0};
    // Keeps the anchor enabled after its first run, so that the test decides when it stops.
    anchor->runOnlyOnce = false;
  });
  app.Step();
  EXPECT_EQ(anchor->transform()->localPosition(), Vector3(10 + 5, 20 + 30 - 5, 0));
  box->transform()->SetLocalPosition({0, 0, 0});
  anchor->SetEnabled(false);
  app.Step();
  EXPECT_EQ(anchor->transform()->localPosition(), Vector3(15, 45, 0)) << "a disabled anchor waits";
  // A direct call works at once, even on a disabled anchor: 0 + 50 - 50 + 5 = 5 and 0 + 30 - 5 =
  // 25.
  anchor->Run();
  EXPECT_EQ(anchor->transform()->localPosition(), Vector3(5, 25, 0));
}

}  // namespace
}  // namespace sv::test

/*
 * Builds draw lists from small scenes and checks the order of their commands, their clip
 * rectangles, alpha and corners. The tests change a panel or a widget and build the list again,
 * since a list describes the scene at the time of its Build call. No window is needed, as the
 * commands are read directly.
 */
#include <gtest/gtest.h>

#include "platform/ui2d/UIDrawList.h"
#include "platform/ui2d/UILabel.h"
#include "platform/ui2d/UIPanel.h"
#include "tests/platform/ui2d/UITestScreen.h"

namespace sv::test {
namespace {

// Gives the widgets' names in drawing order. A widget may issue several commands in a row, and
// these fold into one name; a name that comes back after another widget is listed again.
std::vector<std::string> DrawnNames(UIRoot& root) {
  std::vector<std::string> names;
  const UIDrawList list = UIDrawList::Build(root);
  for (const UIDrawCommand& c : list.commands()) {
    if (names.empty() || names.back() != c.widget->gameObject()->name()) {
      names.push_back(c.widget->gameObject()->name());
    }
  }
  return names;
}

struct DrawFixture {
  TestApp app;
  UITestScreen screen;
  UIPanel* window = nullptr;

  DrawFixture() {
    screen.Build(app, [&](UITestScreen& s) {
      GameObject* go = GameObject::Create("Window", s.top());
      window = go->AddComponent<UIPanel>();
      window->SetDepth(1);
      // Fills the whole screen and has the highest widget depth, yet belongs to the root's panel.
      // It comes first because panel depth is compared before widget depth.
      UITestScreen::Sprite(s.top(), "Backdrop", {}, 270, 480, 50);
      // Created before Low, so that creation order alone would give the wrong result.
      UITestScreen::Sprite(go->transform(), "High", {}, 20, 20, 7);
      UITestScreen::Sprite(go->transform(), "Low", {}, 20, 20, 3);
    });
  }
};

TEST(UIDrawList, PanelsByDepthThenWidgetsByDepth) {
  DrawFixture f;
  EXPECT_EQ(DrawnNames(*f.screen.root), (std::vector<std::string>{"Backdrop", "Low", "High"}));
  f.window->SetDepth(-1);
  EXPECT_EQ(DrawnNames(*f.screen.root), (std::vector<std::string>{"Low", "High", "Backdrop"}));
  // Widgets of a disabled panel vanish; they don't pass to the panel above.
  f.window->SetEnabled(false);
  EXPECT_EQ(DrawnNames(*f.screen.root), (std::vector<std::string>{"Backdrop"}));
}

TEST(UIDrawList, ClippedPanelHidesWhatLiesOutsideIt) {
  DrawFixture f;
  f.window->SetClipping(UIPanel::Clipping::SoftClip);
  f.window->SetRect(0, 0, 60, 60);
  // The window reaches from -30 to 30. Outside spans 90 to 110 and is dropped, while Edge spans 20
  // to 40 and stays, with its clip rectangle left to cut it.
  UITestScreen::Sprite(f.window->transform(), "Outside", {100, 0}, 20, 20, 5);
  UISprite* edge = UITestScreen::Sprite(f.window->transform(), "Edge", {30, 0}, 20, 20, 4);
  EXPECT_EQ(DrawnNames(*f.screen.root),
            (std::vector<std::string>{"Backdrop", "Low", "Edge", "High"}));
  const UIDrawList list = UIDrawList::Build(*f.screen.root);
  for (const UIDrawCommand& c : list.commands()) {
    if (c.widget != edge) continue;
    ASSERT_TRUE(c.clipped);
    // The window spans 60 units around the centre: pixels 210..330 by 420..540.
    EXPECT_EQ(c.clip, Rect(210, 420, 120, 120));
  }

  // Scrolling the clip offset moves the window over the content.
  f.window->SetClipOffset({65, 0});
  EXPECT_EQ(DrawnNames(*f.screen.root), (std::vector<std::string>{"Backdrop", "Edge", "Outside"}));
}

TEST(UIDrawList, AlphaMultipliesDownAndTransparentWidgetsAreLeftOut) {
  DrawFixture f;
  f.window->SetAlpha(0.5f);
  GameObject* high = f.window->transform()->Find("High")->gameObject();
  high->GetComponent<UISprite>()->SetAlpha(0.5f);
  GameObject* badge = GameObject::Create("Badge", high->transform());
  auto* label = badge->AddComponent<UILabel>();
  label->SetText("7");
  label->SetDepth(8);
  label->SetColor({1, 0, 0, 0.5f});
  // Start values that no alpha can equal, so a widget missing from the list fails the checks
  // below.
  float badgeAlpha = -1, highAlpha = -1;
  const UIDrawList list = UIDrawList::Build(*f.screen.root);
  for (const UIDrawCommand& c : list.commands()) {
    if (c.widget == label) badgeAlpha = c.color.a;
    if (c.widget->gameObject() == high) highAlpha = c.color.a;
  }
  EXPECT_FLOAT_EQ(highAlpha, 0.25f);
  // Panel, parent sprite and the label's own colour each give a half: 0.5 * 0.5 * 0.5.
  EXPECT_FLOAT_EQ(badgeAlpha, 0.125f);
  f.window->SetAlpha(0);
  EXPECT_EQ(DrawnNames(*f.screen.root), (std::vector<std::string>{"Backdrop"}));
}

TEST(UIDrawList, CornersFollowTheTransformAndOffScreenWidgetsAreLeftOut) {
  DrawFixture f;
  GameObject* high = f.window->transform()->Find("High")->gameObject();
  high->transform()->SetLocalEulerAngles({0, 0, 90});
  high->transform()->SetLocalPosition({10, 0, 0});
  // Begins 490 units right of the centre, while the screen ends at 135.
  UITestScreen::Sprite(f.screen.top(), "Far", {500, 0}, 20, 20, 60);
  const UIDrawList list = UIDrawList::Build(*f.screen.root);
  for (const UIDrawCommand& c : list.commands()) {
    if (c.widget->gameObject() == f.screen.top()->Find("Far")->gameObject()) {
      ADD_FAILURE() << "drawn off the screen";
    }
    if (c.widget->gameObject() != high) continue;
    // Turned a quarter, the bottom-left corner of the sprite lies at its bottom-right.
    EXPECT_NEAR(c.corners[0].x, 270 + 2 * (10 + 10), 0.01f);
    // Screen y grows upwards, so 10 units below the centre is 460.
    EXPECT_NEAR(c.corners[0].y, 480 - 2 * 10, 0.01f);
  }
}

}  // namespace
}  // namespace sv::test

/*
 * Drives a clipped list by finger, by scroll bar and by code, and checks that content, window and
 * bar agree afterwards. Each test builds its own fixture and reads the panel's y position as the
 * distance scrolled. Pointer positions are in screen pixels while scroll distances are in UI
 * units, two pixels to a unit, so a 40-pixel drag must scroll 20.
 */
#include <gtest/gtest.h>

#include "platform/ui2d/UIDragScrollView.h"
#include "platform/ui2d/UIGrid.h"
#include "platform/ui2d/UIPanel.h"
#include "platform/ui2d/UIScrollBar.h"
#include "platform/ui2d/UIScrollView.h"
#include "tests/platform/ui2d/UITestScreen.h"

namespace sv::test {
namespace {

// A window 100 units high over ten rows of 30: 200 units to scroll.
struct ListFixture {
  // Declared first, so it exists before the scene is built and is destroyed after the other
  // members.
  TestApp app;
  UITestScreen screen;
  UIPanel* panel = nullptr;
  UIScrollView* view = nullptr;
  UIScrollBar* bar = nullptr;
  std::vector<UISprite*> rows;

  ListFixture() {
    screen.Build(app, [&](UITestScreen& s) {
      GameObject* list = GameObject::Create("List", s.top());
      panel = list->AddComponent<UIPanel>();
      panel->SetClipping(UIPanel::Clipping::SoftClip);
      panel->SetRect(0, 0, 100, 100);
      view = list->AddComponent<UIScrollView>();
      GameObject* content = GameObject::Create("Content", list->transform());
      // With row 0 at the content's origin, its centre is at 35 and its top edge at 35 + 15 = 50,
      // level with the top of the window.
      content->transform()->SetLocalPosition({0, 35, 0});
      auto* grid = content->AddComponent<UIGrid>();
      grid->arrangement = UIGrid::Arrangement::Vertical;
      grid->cellHeight = 30;
      for (int i = 0; i < 10; ++i) {
        UISprite* row = UITestScreen::Sprite(content->transform(), "Row" + std::to_string(i), {},
                                             100, 30, 1, true);
        row->gameObject()->AddComponent<UIDragScrollView>();
        rows.push_back(row);
      }
      UISprite* track = UITestScreen::Sprite(s.top(), "Track", {60, 0}, 10, 100);
      UISprite* thumb = UITestScreen::Sprite(s.top(), "Thumb", {60, 0}, 10, 10, 1);
      bar = track->gameObject()->AddComponent<UIScrollBar>();
      bar->background = track;
      bar->foreground = thumb;
      bar->fillDirection = UIScrollBar::Direction::TopToBottom;
      view->verticalScrollBar = bar;
    });
    app.Step();
  }

  float scrolled() const { return panel->transform()->localPosition().y; }
};

TEST(UIScrollView, DragMovesTheContentUnderAFixedWindow) {
  ListFixture f;
  const Vector2 at = f.screen.ScreenOf(*f.rows[0]);
  f.app.Press(at);
  f.app.Drag(at + Vector2(0, 20));
  f.app.Drag(at + Vector2(0, 40));
  EXPECT_FLOAT_EQ(f.scrolled(), 20);
  EXPECT_EQ(f.panel->clipOffset(), Vector2(0, -20)) << "the window stays where it is";
  // 20 of the 200 units to scroll is 0.1; the bar size is the visible share, 100 of 300.
  EXPECT_NEAR(f.bar->value(), 0.1f, 1e-5f);
  EXPECT_NEAR(f.bar->barSize(), 1.0f / 3, 1e-5f);
  f.app.Release(at + Vector2(0, 40));
  f.app.StepSeconds(1);
  EXPECT_GT(f.scrolled(), 20) << "the fling carries on";
  EXPECT_LE(f.scrolled(), 200);
}

TEST(UIScrollView, DraggedPastTheTopItSpringsBack) {
  ListFixture f;
  // Row 2 lies 60 below row 0, at -25, which is still inside the window and so can be pressed.
  const Vector2 at = f.screen.ScreenOf(*f.rows[2]);
  f.app.Press(at);
  f.app.Drag(at - Vector2(0, 40));
  f.app.Drag(at - Vector2(0, 120));
  EXPECT_FLOAT_EQ(f.scrolled(), -60) << "a drag follows the finger past the end";
  f.app.Release(at - Vector2(0, 120));
  f.app.StepSeconds(2);
  EXPECT_NEAR(f.scrolled(), 0, 0.02f);
}

TEST(UIScrollView, TheScrollBarAndTheDragAmountMoveTheContent) {
  ListFixture f;
  f.bar->SetValue(1);
  EXPECT_FLOAT_EQ(f.scrolled(), 200);
  // Control runs the other way here: the view moves and the bar must follow it.
  f.view->SetDragAmount(0, 0.5f);
  EXPECT_FLOAT_EQ(f.scrolled(), 100);
  EXPECT_FLOAT_EQ(f.bar->value(), 0.5f);
  // The thumb, a third of the track, sits halfway along it.
  EXPECT_EQ(f.bar->foreground->height(), 33);
  EXPECT_NEAR(f.bar->foreground->transform()->localPosition().y, 0, 0.5f);
  f.view->ResetPosition();
  EXPECT_FLOAT_EQ(f.scrolled(), 0);
}

TEST(UIScrollBar, PressingTheTrackMovesTheThumbThere) {
  ListFixture f;
  // The fixture makes the track without a hit area, so it needs one to take the press.
  f.bar->gameObject()->AddComponent<UICollider>();
  int changes = 0;
  f.bar->onChange.Subscribe(&changes, [&] { ++changes; });
  UIWidget& track = *f.bar->background;
  const Vector2 bottom = f.screen.camera().WorldToScreenPoint(track.worldCorners()[0]);
  // 5 units in and 1 unit up from the bottom-left corner: mid-track, at the end where a
  // top-to-bottom bar reads 1.
  f.app.Press(bottom + Vector2(10, 2));
  EXPECT_FLOAT_EQ(f.bar->value(), 1);
  EXPECT_EQ(changes, 1);
  EXPECT_FLOAT_EQ(f.scrolled(), 200);
  f.app.Release(bottom + Vector2(10, 2));
}

}  // namespace
}  // namespace sv::test

/*
 * Drags a card between two containers that each lay out their children with a vertical grid, and
 * checks its parent, place and collider afterwards. The fixture builds the scene and runs one
 * frame, so the card has its grid cell before a test reads positions. Touches go through the app
 * in window pixels, while local positions are in UI units of two pixels.
 */
#include <gtest/gtest.h>

#include "platform/ui2d/UIDragDropContainer.h"
#include "platform/ui2d/UIDragDropItem.h"
#include "platform/ui2d/UIGrid.h"
#include "tests/platform/ui2d/UITestScreen.h"

namespace sv::test {
namespace {

struct DragDropFixture {
  // Declared before the app and the screen so that it outlives the card's handler, which writes to
  // it.
  GameObject* dropped = nullptr;
  TestApp app;
  UITestScreen screen;
  UISprite* left = nullptr;
  UISprite* right = nullptr;
  UISprite* card = nullptr;

  DragDropFixture() {
    screen.Build(app, [&](UITestScreen& s) {
      for (UISprite** side : {&left, &right}) {
        const float x = side == &left ? -70 : 70;
        *side = UITestScreen::Sprite(s.top(), side == &left ? "Left" : "Right", {x, 0}, 100, 200, 0,
                                     true);
        (*side)->gameObject()->AddComponent<UIDragDropContainer>();
        auto* grid = (*side)->gameObject()->AddComponent<UIGrid>();
        grid->arrangement = UIGrid::Arrangement::Vertical;
        grid->cellHeight = 50;
      }
      // Takes the first cell, so the card starts in the second at y = -50. A card sent back to its
      // place can then be told from one left at the origin.
      UITestScreen::Sprite(left->transform(), "Spare", {}, 80, 40, 1);
      card = UITestScreen::Sprite(left->transform(), "Card", {}, 80, 40, 1, true);
      auto* item = card->gameObject()->AddComponent<UIDragDropItem>();
      item->onDragDropRelease.Subscribe(&dropped, [&](GameObject* on) { dropped = on; });
    });
    app.Step();
  }

  // Moves in quarters of the way, the last of which is the target itself, so the drag is well
  // under way before the release.
  void DragCardTo(Vector2 to) {
    const Vector2 from = screen.ScreenOf(*card);
    app.Press(from);
    for (int i = 1; i <= 4; ++i) app.Drag(Vector2::Lerp(from, to, i / 4.0f));
    app.Release(to);
  }
};

TEST(UIDragDrop, AnItemDroppedOnAContainerMovesIntoIt) {
  DragDropFixture f;
  EXPECT_EQ(f.card->transform()->localPosition(), Vector3(0, -50, 0));
  // 100 pixels are 50 units, still inside the container, which reaches 100 units down from its
  // centre.
  f.DragCardTo(f.screen.ScreenOf(*f.right) + Vector2(0, -100));
  EXPECT_EQ(f.card->transform()->parent(), f.right->transform());
  EXPECT_EQ(f.card->transform()->localPosition(), Vector3(0, 0, 0)) << "the new grid lays out";
  EXPECT_EQ(f.dropped, f.right->gameObject());
  EXPECT_TRUE(f.card->GetComponent<UICollider>()->enabled());
}

TEST(UIDragDrop, AnItemDroppedElsewhereGoesBack) {
  DragDropFixture f;
  const Vector2 start = f.screen.ScreenOf(*f.card);
  f.app.Press(start);
  f.app.Drag(start + Vector2(60, 0));
  EXPECT_FALSE(f.card->GetComponent<UICollider>()->enabled()) << "off while dragged";
  EXPECT_NEAR(f.card->transform()->localPosition().x, 30, 0.01f) << "follows the touch";
  // Left of both containers: the left one begins at pixel 270 - 2 * 120 = 30.
  f.app.Release({5, 900});
  EXPECT_EQ(f.card->transform()->parent(), f.left->transform());
  EXPECT_EQ(f.card->transform()->localPosition(), Vector3(0, -50, 0));
  EXPECT_EQ(f.dropped, nullptr);
}

}  // namespace
}  // namespace sv::test

/*
 * Checks where elements and layout groups end up, mostly as exact screen pixels. Tests build an
 * overlay canvas on the fixture's screen, put elements under it, change anchors, sizes or group
 * settings, and then read rects and world corners. Plain elements are read straight after a
 * setter, while the layout groups and the scaler are read after canvas.Refresh(), and the
 * screen-size test runs a frame instead. In the corner indexes, 0 is bottom left, 1 top left and 2
 * top right.
 */
#include <cmath>

#include "platform/core/Screen.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "tests/platform/ui/UiFixture.h"

namespace sv::test {
namespace {

class LayoutTest : public UiTest {
 protected:
  // LoadScene has to run the callback before it returns, because the pointer it fills is
  // dereferenced straight afterwards.
  Canvas& Build() {
    Canvas* made = nullptr;
    t.LoadScene("ui", [&](Scene&) { made = &Canvas::Create("Canvas"); });
    return *made;
  }
  static Vector2 Corner(RectTransform& rect, int index) { return Vector2(rect.WorldCorners()[index]); }
};

TEST_F(LayoutTest, AnchorsAndPivotPlaceAnElementInItsParent) {
  Canvas& canvas = Build();
  RectTransform& badge = Element("Badge", canvas.transform(), {}, {60, 40});
  badge.SetAnchors({1, 1}, {1, 1});
  badge.SetPivot({1, 1});
  // The offset runs from the anchor point to the pivot, so it is set after both. Anchor (540, 960)
  // minus 10 each way puts the top right corner at (530, 950), and the 60 x 40 size puts the
  // bottom left at (470, 910).
  badge.SetAnchoredPosition({-10, -10});
  EXPECT_EQ(Corner(badge, 2), Vector2(530, 950));
  EXPECT_EQ(Corner(badge, 0), Vector2(470, 910));
  EXPECT_EQ(badge.anchoredPosition(), Vector2(-10, -10));
}

TEST_F(LayoutTest, StretchedElementsFollowTheirParentsSize) {
  Canvas& canvas = Build();
  RectTransform& panel = Element("Panel", canvas.transform(), {}, {300, 200});
  RectTransform& fill = RectTransform::Create("Fill", panel.transform());
  fill.Stretch();
  // On a stretched element the size delta is added to the parent's size: 300 - 20 = 280 and 200 -
  // 20 = 180.
  fill.SetSizeDelta({-20, -20});
  EXPECT_EQ(fill.rect().size(), Vector2(280, 180));
  panel.SetSizeDelta({400, 100});
  EXPECT_EQ(fill.rect().size(), Vector2(380, 80));
  // The 400 x 100 panel around (270, 480) has its bottom left at (70, 430), and the fill is inset
  // by half of its delta, 10 on each side.
  EXPECT_EQ(Corner(fill, 0), Vector2(80, 440));
}

TEST_F(LayoutTest, ElementsKeepTheirAnchoredPositionWhenTheParentChanges) {
  Canvas& canvas = Build();
  RectTransform& panel = Element("Panel", canvas.transform(), {}, {300, 200});
  RectTransform& label = Element("Label", panel.transform(), {20, -20}, {100, 30});
  label.SetAnchors({0, 1}, {0, 1});
  label.SetAnchoredPosition({70, -35});
  // The label's centre is (70, -35) from the panel's top left corner, so with half of 100 x 30
  // taken off, its own top left corner is at (20, -20).
  const Vector2 fromCorner = Corner(label, 1) - Corner(panel, 1);
  panel.SetSizeDelta({500, 400});
  // Moving the pivot shifts the panel's rect around its origin, so a child placed from that origin
  // instead of from the rect's corner would drift here.
  panel.SetPivot({0, 0});
  EXPECT_EQ(Corner(label, 1) - Corner(panel, 1), fromCorner);
  EXPECT_EQ(label.anchoredPosition(), Vector2(70, -35));
}

TEST_F(LayoutTest, TransformMovesAreAnchoredMoves) {
  Canvas& canvas = Build();
  RectTransform& icon = Element("Icon", canvas.transform(), {10, 20}, {50, 50});
  icon.transform()->SetLocalPosition(icon.transform()->localPosition() + Vector3(5, 5, 0));
  EXPECT_EQ(icon.anchoredPosition(), Vector2(15, 25));
  EXPECT_EQ(Vector2(icon.transform()->position()), kCenter + Vector2(15, 25))
      << "on an overlay canvas, world positions are screen pixels";
}

TEST_F(LayoutTest, ScalerFitsTheReferenceResolution) {
  struct Case {
    int w, h;
    float match;
    float expected;
  };
  // Match 0 uses the width ratio and match 1 the height ratio. At 1080 x 960 these are 1 and 0.5,
  // and a match of 0.5 gives their geometric mean, sqrt(1 * 0.5), not the average 0.75.
  const Case cases[] = {{540, 960, 0, 0.5f}, {540, 960, 1, 0.5f}, {1080, 960, 0, 1},
                        {1080, 960, 1, 0.5f}, {1080, 960, 0.5f, std::sqrt(0.5f)}};
  Canvas& canvas = Build();
  auto* scaler = canvas.gameObject()->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {1080, 1920};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " match " << c.match);
    Screen::SetSize(c.w, c.h);
    scaler->matchWidthOrHeight = c.match;
    canvas.Refresh();
    EXPECT_NEAR(canvas.scaleFactor(), c.expected, 1e-5);
    // The canvas rect is in canvas units, so scaling it must give back the screen: at scale 0.5, a
    // 1080 px wide screen is 2160 units wide.
    EXPECT_NEAR(canvas.rectTransform().rect().width * c.expected, c.w, 1e-3);
    EXPECT_NEAR(canvas.rectTransform().rect().height * c.expected, c.h, 1e-3);
  }
}

TEST_F(LayoutTest, AnOverlayCanvasFollowsTheScreen) {
  Canvas& canvas = Build();
  RectTransform& badge = Element("Badge", canvas.transform(), {}, {60, 40});
  badge.SetAnchors({1, 1}, {1, 1});
  // The pivot is still the centre, so an offset of half the 60 x 40 size puts the badge's top
  // right corner exactly on the screen's.
  badge.SetAnchoredPosition({-30, -20});
  Screen::SetSize(960, 540);
  t.Step();
  EXPECT_EQ(Corner(badge, 2), Vector2(960, 540));
}

TEST_F(LayoutTest, VerticalGroupStacksActiveChildrenAndFitsItsContent) {
  Canvas& canvas = Build();
  RectTransform& list = Element("List", canvas.transform(), {}, {200, 50});
  auto* group = list.gameObject()->AddComponent<VerticalLayoutGroup>();
  group->padding = {10, 10, 5, 5};
  group->spacing = 4;
  group->fitContent = true;
  group->childAlignment = TextAnchor::UpperCenter;
  std::vector<RectTransform*> rows;
  for (int i = 0; i < 4; ++i) rows.push_back(&Element("Row" + std::to_string(i), list.transform(), {}, {100, 30}));
  // An inactive row takes neither height nor spacing, so three rows and two gaps remain: 5 + 90 +
  // 8 + 5 = 108.
  rows[2]->gameObject()->SetActive(false);
  canvas.Refresh();
  EXPECT_FLOAT_EQ(list.rect().height, 5 + 30 * 3 + 4 * 2 + 5);
  // Read after the refresh, because fitting the content changes the list's height and with it the
  // top edge.
  const Vector2 top = Corner(list, 1);
  EXPECT_EQ(Corner(*rows[0], 1) - top, Vector2(50, -5));
  // Each row starts 30 + 4 below the one before, so -5 is followed by -39, and Row3 takes the
  // place at -73 that the hidden Row2 would have had.
  EXPECT_EQ(Corner(*rows[1], 1) - top, Vector2(50, -39));
  EXPECT_EQ(Corner(*rows[3], 1) - top, Vector2(50, -73));
}

TEST_F(LayoutTest, HorizontalGroupCentresItsRow) {
  Canvas& canvas = Build();
  RectTransform& bar = Element("Bar", canvas.transform(), {}, {300, 100});
  auto* group = bar.gameObject()->AddComponent<HorizontalLayoutGroup>();
  group->spacing = 10;
  group->childAlignment = TextAnchor::MiddleCenter;
  RectTransform& a = Element("A", bar.transform(), {}, {50, 40});
  RectTransform& b = Element("B", bar.transform(), {}, {70, 20});
  canvas.Refresh();
  // The row is 50 + 10 + 70 = 130 wide, which leaves (300 - 130) / 2 = 85 on the left. Each child
  // is centred vertically by its own height: (100 - 40) / 2 = 30 for A and (100 - 20) / 2 = 40 for
  // B.
  EXPECT_EQ(Corner(a, 0) - Corner(bar, 0), Vector2(85, 30));
  EXPECT_EQ(Corner(b, 0) - Corner(bar, 0), Vector2(145, 40));
}

TEST_F(LayoutTest, GridFillsRowsOfCells) {
  Canvas& canvas = Build();
  RectTransform& page = Element("Page", canvas.transform(), {}, {400, 400});
  auto* grid = page.gameObject()->AddComponent<GridLayoutGroup>();
  grid->cellSize = {100, 80};
  grid->spacing = {10, 20};
  grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 3;
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(&Element("Cell" + std::to_string(i), page.transform(), {}, {1, 1}));
  canvas.Refresh();
  const Vector2 top = Corner(page, 1);
  EXPECT_EQ(Corner(*cells[0], 1) - top, Vector2(0, 0));
  EXPECT_EQ(Corner(*cells[2], 1) - top, Vector2(220, 0));
  // Index 4 is row 1, column 1 of three columns: one step right of 100 + 10 and one step down of
  // 80 + 20. The grid also overrides the 1 x 1 size the cells were made with.
  EXPECT_EQ(Corner(*cells[4], 1) - top, Vector2(110, -100));
  EXPECT_EQ(cells[4]->rect().size(), Vector2(100, 80));
}

}  // namespace
}  // namespace sv::test

#include <gtest/gtest.h>

#include "baseball/foundation/ui/VTableLayout.h"

namespace baseball {
namespace {

using L = VTableLayout;

TEST(VTableLayout, MixedHeightsStackDownwards) {
  const std::vector<float> heights{100, 50, 100};
  EXPECT_EQ(L::CentreOffsets(heights), (std::vector<float>{50, 125, 200}));
  EXPECT_FLOAT_EQ(L::CentreOffset(heights, 1), 125);
  EXPECT_FLOAT_EQ(L::TopOffset(heights, 2), 150);
  EXPECT_FLOAT_EQ(L::BottomOffset(heights, 2), 250);
  EXPECT_FLOAT_EQ(L::TotalHeight(heights), 250);
  EXPECT_FLOAT_EQ(L::TotalHeight({}), 0);
}

TEST(VTableLayout, InsertionIndexIsClampedToTheList) {
  struct Case {
    int index, count, expected;
  };
  for (const Case& c : {Case{-3, 2, 0}, Case{9, 2, 2}, Case{2, 2, 2}, Case{1, 2, 1}, Case{0, 0, 0},
                        Case{5, 0, 0}}) {
    EXPECT_EQ(L::InsertIndex(c.index, c.count), c.expected) << c.index << " into " << c.count;
  }
}

// Markers 300 apart: top at 0, bottom at -300.
TEST(VTableLayout, ReleaseComesToRestWithinTheVisibleArea) {
  for (float target : {-400.0f, -50.0f, 0.0f, 120.0f, 900.0f}) {
    EXPECT_FLOAT_EQ(L::ClampRelease(target, 0, -300, 250), 0) << "short list from " << target;
  }
  struct Case {
    float target, expected;
  };
  for (const Case& c :
       {Case{-80, 0}, Case{0, 0}, Case{350, 350}, Case{700, 700}, Case{1200, 700}}) {
    EXPECT_FLOAT_EQ(L::ClampRelease(c.target, 0, -300, 1000), c.expected) << c.target;
  }
}

TEST(VTableLayout, BottomScrollShowsTheLastItemAtTheBottomMarker) {
  EXPECT_FLOAT_EQ(L::BottomScroll(0, -300, 250), -50);
  EXPECT_FLOAT_EQ(L::BottomScroll(0, -300, 1000), 700);
  EXPECT_FLOAT_EQ(L::BottomScroll(20, -280, 1000), 700);
}

// Container scrolled by 200: the top marker sits 200 below its origin, the bottom one 500.
TEST(VTableLayout, ScrollShowingBringsAnItemIntoViewFromEitherSide) {
  // Above the top marker: its top edge goes to the marker.
  EXPECT_EQ(L::ScrollShowing(200, -200, -500, 100, 200), std::optional<float>(100));
  // Below the bottom marker: its bottom edge goes to the marker.
  EXPECT_EQ(L::ScrollShowing(200, -200, -500, 450, 550), std::optional<float>(250));
  // Fully in view, edges on the markers included.
  EXPECT_EQ(L::ScrollShowing(200, -200, -500, 200, 500), std::nullopt);
}

struct StickyList {
  // Header 40, five rows of 100, header 40, five rows of 100.
  std::vector<float> heights{40, 100, 100, 100, 100, 100, 40, 100, 100, 100, 100, 100};
  std::vector<bool> sticky{true, false, false, false, false, false,
                           true, false, false, false, false, false};
};

TEST(VTableLayout, StickyHeaderPinsThenIsPushedUpByTheNext) {
  StickyList list;
  // At the top nothing is above the marker: the first header is the next one, in place.
  L::Sticky s = L::PlaceSticky(list.heights, list.sticky, 0, 0);
  EXPECT_EQ(s.pinned, -1);
  EXPECT_EQ(s.next, 0);

  // Scrolled 300: header 0 is pinned with its centre 20 under the marker; header 1 (top edge
  // 540 below the origin) is 240 below the marker.
  s = L::PlaceSticky(list.heights, list.sticky, 300, 0);
  EXPECT_EQ(s.pinned, 0);
  EXPECT_EQ(s.next, 6);
  EXPECT_FLOAT_EQ(s.pinnedLocalY, -320);

  // Scrolled 520: header 1's top edge is 20 under the marker, so header 0 sits right on it,
  // its centre (table space) 20 above that edge, on the marker.
  s = L::PlaceSticky(list.heights, list.sticky, 520, 0);
  EXPECT_EQ(s.pinned, 0);
  EXPECT_EQ(s.next, 6);
  EXPECT_FLOAT_EQ(s.pinnedLocalY + 520, 0);

  // Scrolled 560: header 1 has crossed the marker and is the pinned one; none comes next.
  s = L::PlaceSticky(list.heights, list.sticky, 560, 0);
  EXPECT_EQ(s.pinned, 6);
  EXPECT_EQ(s.next, -1);
  EXPECT_FLOAT_EQ(s.pinnedLocalY + 560, -20);
}

TEST(VTableLayout, StickyWithoutHeadersPinsNothing) {
  const L::Sticky s = L::PlaceSticky({100, 100}, {false, false}, 150, 0);
  EXPECT_EQ(s.pinned, -1);
  EXPECT_EQ(s.next, -1);
}

}  // namespace
}  // namespace baseball

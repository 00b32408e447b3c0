#include <gtest/gtest.h>

#include "baseball/foundation/ui/XTableLayout.h"

namespace baseball {
namespace {

using L = XTableLayout;

TEST(XTableLayout, ColumnSelectionKeepsWithinTheLimits) {
  struct Case {
    int column, count, min, max, expected;
  };
  for (const Case& c : {
           Case{0, 6, 1, 2, 1},  // below the lowest selectable
           Case{5, 6, 1, 2, 4},  // beyond count - ColumnMax
           Case{3, 6, 1, 2, 3},
           Case{10, 3, -1, -1, 0},  // past the end falls back to the first, not the last
           Case{-2, 3, -1, -1, 0}, Case{2, 3, -1, -1, 2},
           Case{4, 6, 2, 2, 4},    // max not above min: no upper limit
           Case{1, 0, -1, -1, 0},  // an empty grid
       }) {
    EXPECT_EQ(L::ClampColumn(c.column, c.count, c.min, c.max), c.expected)
        << c.column << " of " << c.count << " limits " << c.min << "/" << c.max;
  }
}

TEST(XTableLayout, RowSelectionKeepsWithinTheLimits) {
  struct Case {
    int row, count, min, max, expected;
  };
  for (const Case& c : {
           Case{0, 8, 2, 3, 2}, Case{7, 8, 2, 3, 5},
           Case{9, 4, -1, -1, 3},                          // rows clamp to the last one
           Case{-4, 4, -1, -1, 0}, Case{3, 0, -1, -1, 0},  // an empty column
           Case{1, 2, 3, -1, 1},  // a minimum beyond the rows still ends on a real row
       }) {
    EXPECT_EQ(L::ClampRow(c.row, c.count, c.min, c.max), c.expected)
        << c.row << " of " << c.count << " limits " << c.min << "/" << c.max;
  }
}

TEST(XTableLayout, SelectableCountFollowsBothLimits) {
  EXPECT_EQ(L::SelectableCount(6, 1, 2), 4);
  EXPECT_EQ(L::SelectableCount(6, -1, 2), 6);
  EXPECT_EQ(L::SelectableCount(6, 1, -1), 6);
  EXPECT_EQ(L::SelectableCount(2, 2, 3), 0);
}

TEST(XTableLayout, DirectionLocksOnlyPastTheThreshold) {
  EXPECT_EQ(L::LockDirection({0, 0}, {0.19f, 0.19f}, 0.2f), L::ScrollMode::None);
  EXPECT_EQ(L::LockDirection({0, 0}, {-0.2f, 0}, 0.2f), L::ScrollMode::None);
  EXPECT_EQ(L::LockDirection({1, 1}, {0.7f, 1.1f}, 0.2f), L::ScrollMode::Horizontal);
  EXPECT_EQ(L::LockDirection({1, 1}, {1.1f, 0.7f}, 0.2f), L::ScrollMode::Vertical);
  // Both past it: across wins.
  EXPECT_EQ(L::LockDirection({0, 0}, {0.3f, 0.9f}, 0.2f), L::ScrollMode::Horizontal);
}

// Columns 100 apart; the container has been dragged 30 to the left of column 0.
TEST(XTableLayout, NearestColumnCountsTheFling) {
  const std::vector<float> columns{0, 100, 200, 300};
  EXPECT_EQ(L::Nearest(columns, -30), 0);
  // A fling to the left of 1 unit per step, times 25.
  EXPECT_EQ(L::Nearest(columns, -30 - 1 * 25.0f), 1);
  // A fast fling to the left goes two columns on.
  EXPECT_EQ(L::Nearest(columns, -30 - 8 * 25.0f), 2);
  // A fling to the right takes it back past column 0, which stays the nearest.
  EXPECT_EQ(L::Nearest(columns, -30 + 4 * 25.0f), 0);
  // On a tie the first wins.
  EXPECT_EQ(L::Nearest(columns, -50), 0);
  EXPECT_EQ(L::Nearest({}, 0), -1);
}

TEST(XTableLayout, HorizontalBarCountsSelectablePositions) {
  // Six columns 100 apart, limits 1 and 2: four positions; column 3 selected.
  L::Bar bar = L::HorizontalBar(6, 1, 2, true, -300, 0, 100);
  EXPECT_TRUE(bar.shown);
  EXPECT_FLOAT_EQ(bar.size, 0.25f);
  EXPECT_FLOAT_EQ(bar.value, 2.0f / 3.0f);
  EXPECT_FALSE(L::HorizontalBar(6, 1, 2, false, -300, 0, 100).shown);
  EXPECT_FALSE(L::HorizontalBar(1, -1, -1, true, 0, 0, 100).shown);
  EXPECT_FALSE(L::HorizontalBar(3, 1, 2, true, 0, 0, 100).shown);
  // No spacing: the thumb stays at the start.
  EXPECT_FLOAT_EQ(L::HorizontalBar(3, -1, -1, true, 0, 0, 0).value, 0);
}

TEST(XTableLayout, VerticalBarFollowsTheColumnPivot) {
  // Five rows 80 apart downwards; row 2 selected puts the pivot at 160.
  const L::Bar bar = L::VerticalBar(5, -1, -1, true, 160, -80);
  EXPECT_TRUE(bar.shown);
  EXPECT_FLOAT_EQ(bar.size, 0.2f);
  EXPECT_FLOAT_EQ(bar.value, 0.5f);
  EXPECT_FALSE(L::VerticalBar(1, -1, -1, true, 0, -80).shown);
}

TEST(XTableLayout, ArrowsShowWhileAColumnLiesOnTheirSide) {
  EXPECT_FALSE(L::LeftArrowShown(0, -1));
  EXPECT_TRUE(L::LeftArrowShown(1, -1));
  EXPECT_FALSE(L::LeftArrowShown(1, 1));
  EXPECT_TRUE(L::RightArrowShown(1, 3, -1));
  EXPECT_FALSE(L::RightArrowShown(2, 3, -1));
  EXPECT_FALSE(L::RightArrowShown(4, 6, 2));
  EXPECT_TRUE(L::RightArrowShown(3, 6, 2));
}

}  // namespace
}  // namespace baseball

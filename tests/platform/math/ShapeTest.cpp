/*
 * Checks the two box types, Rect in the plane and Bounds in space, against hand-worked edges.
 * Their conventions differ: Rect is built from a corner and size and leaves out its upper edges,
 * while Bounds is built from a centre and full size, stores half of it and includes its surface.
 */
#include <gtest/gtest.h>

#include "MathTestUtil.h"
#include "platform/math/Bounds.h"
#include "platform/math/Rect.h"

using namespace sv;

TEST(Rect, EdgesAndDerivedValues) {
  const Rect r(10, 20, 30, 40);
  EXPECT_EQ(r.xMin(), 10.0f);
  EXPECT_EQ(r.yMax(), 60.0f);
  EXPECT_EQ(r.center(), Vector2(25, 40));
  EXPECT_EQ(r.size(), Vector2(30, 40));
  EXPECT_EQ(r.position(), Vector2(10, 20));
  EXPECT_EQ(Rect::MinMaxRect(10, 20, 40, 60), r);
  EXPECT_EQ(Rect(Vector2(10, 20), Vector2(30, 40)), r);
  // With a negative width the edges swap, and the minimum is 10 - 5.
  EXPECT_EQ(Rect(10, 20, -5, 5).xMin(), 5.0f);
}

TEST(Rect, ContainsAndOverlaps) {
  const Rect r(0, 0, 10, 10);
  EXPECT_TRUE(r.Contains({0, 0}));
  EXPECT_TRUE(r.Contains({9.99f, 5}));
  EXPECT_FALSE(r.Contains({10, 5}));
  EXPECT_FALSE(r.Contains({5, -0.01f}));
  EXPECT_TRUE(r.Overlaps(Rect(5, 5, 10, 10)));
  EXPECT_TRUE(r.Overlaps(Rect(2, 2, 1, 1)));
  // Sharing only the edge at x = 10 does not count as overlapping.
  EXPECT_FALSE(r.Overlaps(Rect(10, 0, 5, 5)));
  EXPECT_FALSE(r.Overlaps(Rect(0, 11, 5, 5)));
}

TEST(Bounds, SizeMinMaxAndContains) {
  Bounds b(Vector3(1, 2, 3), Vector3(2, 4, 6));
  EXPECT_EQ(b.extents, Vector3(1, 2, 3));
  EXPECT_EQ(b.size(), Vector3(2, 4, 6));
  EXPECT_EQ(b.min(), Vector3(0, 0, 0));
  EXPECT_EQ(b.max(), Vector3(2, 4, 6));
  EXPECT_TRUE(b.Contains({2, 4, 6}));
  EXPECT_TRUE(b.Contains({1, 1, 1}));
  EXPECT_FALSE(b.Contains({2.001f, 1, 1}));
  b.SetMinMax({-1, -1, -1}, {1, 3, 1});
  EXPECT_EQ(b.center, Vector3(0, 1, 0));
  EXPECT_EQ(b.extents, Vector3(1, 2, 1));
}

TEST(Bounds, EncapsulateExpandIntersectClosest) {
  // An empty box at the origin still holds that point, so the origin stays inside whatever is
  // added.
  Bounds b(Vector3::zero(), Vector3::zero());
  b.Encapsulate(Vector3(2, -1, 0));
  EXPECT_EQ(b.min(), Vector3(0, -1, 0));
  EXPECT_EQ(b.max(), Vector3(2, 0, 0));
  // The added box spans (-1, -1, 4) to (1, 1, 6), and the union takes the outer value on each
  // axis.
  b.Encapsulate(Bounds(Vector3(0, 0, 5), Vector3(2, 2, 2)));
  EXPECT_EQ(b.min(), Vector3(-1, -1, 0));
  EXPECT_EQ(b.max(), Vector3(2, 1, 6));
  // Expanding adds to the full size, so each side moves by half: 2 moves the minimum by 1.
  b.Expand(2);
  EXPECT_EQ(b.min(), Vector3(-2, -2, -1));
  b.Expand(Vector3(0, 0, 2));
  EXPECT_EQ(b.max(), Vector3(3, 2, 8));

  const Bounds unit(Vector3::zero(), Vector3(2, 2, 2));
  // Boxes that merely touch, here at x = 1, do intersect, unlike Rect.
  EXPECT_TRUE(unit.Intersects(Bounds(Vector3(2, 0, 0), Vector3(2, 2, 2))));
  EXPECT_FALSE(unit.Intersects(Bounds(Vector3(2.5f, 0, 0), Vector3(2, 2, 2))));
  EXPECT_TRUE(unit.Intersects(Bounds(Vector3::zero(), Vector3(0.1f, 0.1f, 0.1f))));
  // Clamps each axis separately to -1..1, so a point inside comes back unchanged.
  EXPECT_EQ(unit.ClosestPoint({5, 0.5f, -3}), Vector3(1, 0.5f, -1));
  EXPECT_EQ(unit.ClosestPoint({0.2f, 0.3f, 0.4f}), Vector3(0.2f, 0.3f, 0.4f));
}

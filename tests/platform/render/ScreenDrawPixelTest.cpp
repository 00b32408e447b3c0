/*
 * Checks what screen-space commands look like once rasterised: order, clipping, alpha, rounded
 * corners, images, rotation, triangles and text. Each test hands a callback to Draw, which
 * registers it as the UI and steps one frame, and then reads pixels of the 200 by 100 window. With
 * no camera the frame starts black, so black means that nothing was drawn there. Coordinates are
 * pixels with y counted upwards.
 */
#include <gtest/gtest.h>

#include "platform/render/GeneratedTextures.h"
#include "tests/platform/render/Offscreen.h"

namespace sv {
namespace {

using test::Near;
const Color32 kBlack(0, 0, 0, 255);

// Screen-space commands drawn over an empty scene (no camera: the frame starts black).
class ScreenDrawPixels : public ::testing::Test {
 protected:
  void Draw(std::function<void()> submit) {
    ASSERT_TRUE(view.window);
    test::DrawUi(std::move(submit));
    // The callback runs inside this step, so the commands and the sort key, clip and alpha state
    // they depend on all belong to one frame.
    view.app.Step();
  }
  Color32 At(int x, int y) { return view.Pixel(x, y); }

  test::Offscreen view{200, 100};
};

TEST_F(ScreenDrawPixels, SortKeyFirstThenSubmissionOrder) {
  Draw([] {
    ScreenDraw::SetSortKey(5);
    ScreenDraw::Fill({0, 0, 100, 100}, Color::red());
    ScreenDraw::SetSortKey(0);
    ScreenDraw::Fill({0, 0, 100, 100}, Color::green());  // under the red: lower key
    ScreenDraw::Fill({100, 0, 100, 100}, Color::green());
    ScreenDraw::Fill({150, 0, 50, 100}, Color::blue());  // over the green: same key, later
  });
  // Red was submitted first but has key 5, so it covers the green with key 0.
  EXPECT_TRUE(Near(At(50, 50), {255, 0, 0, 255}, 0));
  EXPECT_TRUE(Near(At(120, 50), {0, 255, 0, 255}, 0));
  EXPECT_TRUE(Near(At(180, 50), {0, 0, 255, 255}, 0));
}

TEST_F(ScreenDrawPixels, ClipsNestAndAlphasMultiply) {
  Draw([] {
    ScreenDraw::PushClip({0, 0, 100, 100});
    ScreenDraw::PushClip({50, 0, 150, 100});  // together: x 50..100
    ScreenDraw::Fill({0, 0, 200, 100}, Color::white());
    // Both clips must be gone before the next fill, which starts at x 150 and would otherwise be
    // cut away completely.
    ScreenDraw::PopClip();
    ScreenDraw::PopClip();
    ScreenDraw::PushAlpha(0.5f);
    ScreenDraw::PushAlpha(0.5f);
    ScreenDraw::Fill({150, 0, 50, 100}, Color::white());
    ScreenDraw::PopAlpha();
    ScreenDraw::PopAlpha();
  });
  EXPECT_TRUE(Near(At(25, 50), kBlack, 0));
  EXPECT_TRUE(Near(At(75, 50), {255, 255, 255, 255}, 0));
  // x 125 is inside the second clip alone and x 25 inside the first alone. Both stay black, so
  // nested clips intersect rather than replace each other.
  EXPECT_TRUE(Near(At(125, 50), kBlack, 0));
  // 0.5 * 0.5 leaves a quarter of white over black: 255 / 4 is about 64.
  EXPECT_TRUE(Near(At(175, 50), {64, 64, 64, 255}, 2));
}

TEST_F(ScreenDrawPixels, RoundedCornersAreCutAndTheMiddleIsFull) {
  Draw([] { ScreenDraw::RoundedRect({20, 20, 160, 60}, 20, Color::white()); });
  // The lower left corner's arc is centred at (40, 40) with radius 20. This point is about 27 away
  // and so cut off, while (35, 35) is about 7 away and filled.
  EXPECT_TRUE(Near(At(21, 21), kBlack, 0));
  EXPECT_TRUE(Near(At(178, 78), kBlack, 0));
  EXPECT_TRUE(Near(At(100, 50), {255, 255, 255, 255}, 0));
  EXPECT_TRUE(Near(At(100, 21), {255, 255, 255, 255}, 0));  // straight edge stays square
  EXPECT_TRUE(Near(At(35, 35), {255, 255, 255, 255}, 0));   // inside the corner's arc
}

TEST_F(ScreenDrawPixels, ImagesSampleTheirUvRectAndTint) {
  auto stripes = GeneratedTextures::Stripes({255, 0, 0, 255}, {0, 0, 255, 255}, 2, true);
  Draw([&] {
    ScreenDraw::Image({0, 0, 100, 100}, stripes);                            // red | blue
    ScreenDraw::Image({100, 0, 100, 100}, stripes, Color::white(), {0.5f, 0, 0.5f, 1});  // blue
    // Drawn over part of the second image. The tint multiplies the blue half of the texture, so
    // 255 * 0.5 gives 128.
    ScreenDraw::Image({150, 0, 50, 50}, stripes, {0, 0, 0.5f, 1}, {0.5f, 0, 0.5f, 1});
  });
  EXPECT_TRUE(Near(At(20, 50), {255, 0, 0, 255}, 0));
  EXPECT_TRUE(Near(At(80, 50), {0, 0, 255, 255}, 0));
  EXPECT_TRUE(Near(At(110, 50), {0, 0, 255, 255}, 0));
  EXPECT_TRUE(Near(At(175, 25), {0, 0, 128, 255}, 1));
}

TEST_F(ScreenDrawPixels, RotationTurnsAboutThePivotAndTrianglesKeepVertexColours) {
  Draw([] {
    ScreenDraw::Command bar;
    bar.rect = {40, 45, 40, 10};  // a flat bar turned upright about its left end
    bar.color = Color::white();
    bar.angle = 90;
    bar.pivot = {40, 50};
    ScreenDraw::Submit(bar);
    ScreenDraw::Command triangle;
    triangle.kind = ScreenDraw::Kind::Triangles;
    triangle.vertices = {{{120, 10}, {}, Color::red()}, {{190, 10}, {}, Color::red()},
                         {{190, 90}, {}, Color::red()}};
    ScreenDraw::Submit(triangle);
  });
  // Unturned, the bar covers x 40 to 80 and y 45 to 55. A quarter turn about (40, 50) makes it x
  // 35 to 45 and y 50 to 90, so (40, 75) is lit and (70, 50) is now empty.
  EXPECT_TRUE(Near(At(40, 75), {255, 255, 255, 255}, 0));
  EXPECT_TRUE(Near(At(70, 50), kBlack, 0));
  EXPECT_TRUE(Near(At(180, 20), {255, 0, 0, 255}, 0));
  // The long side runs from (120, 10) to (190, 90). This point lies above it, inside the bounding
  // box but outside the triangle.
  EXPECT_TRUE(Near(At(125, 80), kBlack, 0));
}

TEST_F(ScreenDrawPixels, TextLandsWhereItsAlignmentAndMeasureSay) {
  const ScreenDraw::TextStyle style{20, Color::white(), ScreenDraw::HAlign::Right,
                                    ScreenDraw::VAlign::Bottom};
  const Vector2 size = ScreenDraw::MeasureText("Wide", style);
  Draw([&] { ScreenDraw::Text({0, 0, 200, 100}, "Wide", style); });
  int minX = 200, maxY = 0, lit = 0;
  const auto pixels = view.window->ReadPixels();
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 200; ++x) {
      // White text on black makes red alone a good measure of brightness. Faint edge pixels are
      // skipped so they do not widen the measured box.
      if (pixels[size_t(y) * 200 + x].r < 128) continue;
      ++lit;
      minX = std::min(minX, x);
      maxY = std::max(maxY, y);
    }
  }
  // Without this check an empty picture would pass, since minX would still be 200 and maxY 0.
  EXPECT_GT(lit, 40);
  // Right alignment puts the text's left edge at 200 minus its measured width, with one pixel of
  // slack.
  EXPECT_GE(minX, int(200 - size.x) - 1);
  EXPECT_LE(maxY, int(size.y));
}

}  // namespace
}  // namespace sv

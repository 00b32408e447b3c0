/*
 * Checks the draw commands that UI elements hand to ScreenDraw: their rectangles, texture parts,
 * colours, clips, angles and order. Recording is switched on before each test; a test then builds
 * a scene, sets the element up, steps a frame and reads the commands. A change shows only after a
 * step, and each step leaves just that frame's commands, which is why the tests can expect exact
 * counts after stepping repeatedly.
 */
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiFixture.h"

namespace sv::test {
namespace {

class DrawTest : public UiTest {
 protected:
  void SetUp() override { Record(); }

  // A 200 x 100 image at the screen centre, its left edge at x 170 and bottom at y 430.
  Image& Build(float scale = 1) {
    Image* made = nullptr;
    t.LoadScene("ui", [&](Scene&) {
      Canvas& canvas = Canvas::Create("Canvas");
      auto* scaler = canvas.gameObject()->AddComponent<CanvasScaler>();
      // The factor multiplies drawn sizes, so at 2 the 200 unit bar is 400 wide on screen.
      scaler->scaleFactor = scale;
      made = Element("Bar", canvas.transform(), {}, {200, 100}).gameObject()->AddComponent<Image>();
    });
    return *made;
  }
  // Returns copies in the order of submission, so they stay valid when the next step replaces the
  // recorded commands.
  static std::vector<ScreenDraw::Command> Drawn(ScreenDraw::Kind kind) {
    std::vector<ScreenDraw::Command> found;
    for (const auto& c : ScreenDraw::Commands()) {
      if (c.kind == kind) found.push_back(c);
    }
    return found;
  }
};

TEST_F(DrawTest, FillAmountDrivesTheDrawnPart) {
  // The origin picks the side the fill grows from: 0 is left or bottom, 1 is right or top. A
  // horizontal fill of 0.25 from origin 1 is 200 * 0.25 = 50 wide and starts at 170 + 150 = 320.
  struct Case {
    Image::FillMethod method;
    int origin;
    float amount;
    Rect expected;
  };
  const Case cases[] = {
      {Image::FillMethod::Horizontal, 0, 0.25f, {170, 430, 50, 100}},
      {Image::FillMethod::Horizontal, 1, 0.25f, {320, 430, 50, 100}},
      {Image::FillMethod::Horizontal, 0, 1.0f, {170, 430, 200, 100}},
      {Image::FillMethod::Vertical, 0, 0.5f, {170, 430, 200, 50}},
      {Image::FillMethod::Vertical, 1, 0.5f, {170, 480, 200, 50}},
  };
  Image& image = Build();
  image.type = Image::Type::Filled;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "origin " << c.origin << " amount " << c.amount);
    // One image serves all the cases, so each round sets method, origin and amount anew.
    image.fillMethod = c.method;
    image.fillOrigin = c.origin;
    image.SetFillAmount(c.amount);
    t.Step();
    const auto rects = Drawn(ScreenDraw::Kind::Rectangle);
    ASSERT_EQ(rects.size(), 1u);
    ExpectRect(rects[0].rect, c.expected);
    // The texture part must shrink with the rectangle, so the picture is cut off rather than
    // squeezed: 0.25 * 200 = 50. A vertical fill keeps the full width, 1 * 200.
    EXPECT_FLOAT_EQ(rects[0].uv.width * 200, c.expected.width);
  }
  image.SetFillAmount(0);
  t.Step();
  EXPECT_TRUE(ScreenDraw::Commands().empty()) << "an empty fill draws nothing";
}

TEST_F(DrawTest, FillAmountIsKeptWithinZeroAndOne) {
  Image& image = Build();
  image.SetFillAmount(1.5f);
  EXPECT_FLOAT_EQ(image.fillAmount(), 1);
  image.SetFillAmount(-1);
  EXPECT_FLOAT_EQ(image.fillAmount(), 0);
}

TEST_F(DrawTest, CanvasScaleWidensTheDrawnFill) {
  Image& image = Build(2);
  image.type = Image::Type::Filled;
  // The fill method is left at its default, which has to be horizontal for this result: 200 * 2 *
  // 0.25 = 100.
  image.SetFillAmount(0.25f);
  t.Step();
  const auto rects = Drawn(ScreenDraw::Kind::Rectangle);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_FLOAT_EQ(rects[0].rect.width, 100);
}

TEST_F(DrawTest, RadialFillCoversTheSweptPart) {
  Image& image = Build();
  image.type = Image::Type::Filled;
  image.fillMethod = Image::FillMethod::Radial360;
  image.fillOrigin = 2;  // from the top, clockwise: a quarter is the top-right quarter
  image.SetFillAmount(0.25f);
  t.Step();
  const auto fans = Drawn(ScreenDraw::Kind::Triangles);
  ASSERT_EQ(fans.size(), 1u);
  float area = 0;
  const auto& v = fans[0].vertices;
  // Three vertices in a row make one triangle, so a remainder would mean a broken list and the
  // loop below would read past its end.
  ASSERT_EQ(v.size() % 3, 0u);
  for (size_t i = 0; i < v.size(); i += 3) {
    const Vector2 a = v[i].position, b = v[i + 1].position, c = v[i + 2].position;
    // Half the cross product of two edges is the triangle's area; the absolute value makes the
    // winding order irrelevant.
    area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    // No vertex may lie left of or below the centre. Together with the total area this pins the
    // shape, because the top-right quarter is 100 x 50 = 5000, just the area expected.
    for (size_t k = i; k < i + 3; ++k) {
      EXPECT_GE(v[k].position.x, kCenter.x - 0.01f);
      EXPECT_GE(v[k].position.y, kCenter.y - 0.01f);
    }
  }
  EXPECT_NEAR(area, 200 * 100 / 4.0f, 1);
}

TEST_F(DrawTest, ElementsDrawParentsFirstWithGroupAlphaAndMaskClip) {
  t.LoadScene("ui", [&](Scene&) {
    Canvas& canvas = Canvas::Create("Canvas");
    RectTransform& view = Element("View", canvas.transform(), {}, {100, 100});
    view.gameObject()->AddComponent<Image>();
    view.gameObject()->AddComponent<RectMask>();
    view.gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    // The row spans y 510 to 610 and the view y 430 to 530, so the row sticks out of the mask by
    // 80 units.
    RectTransform& row = Element("Row", view.transform(), {0, 80}, {100, 100});
    row.gameObject()->AddComponent<Image>()->SetColor({1, 0, 0, 0.5f});
  });
  t.Step();
  const auto rects = Drawn(ScreenDraw::Kind::Rectangle);
  ASSERT_EQ(rects.size(), 2u);
  EXPECT_FALSE(rects[0].clip.has_value()) << "a mask clips what is below it";
  EXPECT_FLOAT_EQ(rects[0].color.a, 0.5f);
  ASSERT_TRUE(rects[1].clip.has_value());
  // The clip is the view's whole rectangle, not its overlap with the row.
  ExpectRect(*rects[1].clip, {220, 430, 100, 100});
  // The row's own alpha times that of the group above it: 0.5 * 0.5 = 0.25.
  EXPECT_FLOAT_EQ(rects[1].color.a, 0.25f);
}

TEST_F(DrawTest, RotatedElementsDrawTurnedAboutTheirPivot) {
  Image& image = Build();
  image.transform()->SetLocalEulerAngles({0, 0, 30});
  t.Step();
  const auto rects = Drawn(ScreenDraw::Kind::Rectangle);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_NEAR(rects[0].angle, 30, 1e-3);
  // The turn travels as an angle and a pivot in screen coordinates, while the rectangle below
  // stays as it was before turning.
  EXPECT_EQ(rects[0].pivot, kCenter);
  ExpectRect(rects[0].rect, {170, 430, 200, 100});
}

TEST_F(DrawTest, HigherSortingOrderDrawsLater) {
  t.LoadScene("ui", [&](Scene&) {
    Canvas& top = Canvas::Create("Top");
    // This canvas is created first, so creation order alone would draw it first; the sorting order
    // has to win.
    top.sortingOrder = 3;
    Element("A", top.transform(), {}, {10, 10}).gameObject()->AddComponent<Image>();
    Canvas& bottom = Canvas::Create("Bottom");
    Element("B", bottom.transform(), {}, {20, 20}).gameObject()->AddComponent<Image>();
  });
  t.Step();
  const auto sorted = ScreenDraw::Sorted();
  ASSERT_EQ(sorted.size(), 2u);
  // The widths tell the images apart: 20 belongs to the bottom canvas, 10 to the top one.
  EXPECT_FLOAT_EQ(sorted[0]->rect.width, 20);
  EXPECT_FLOAT_EQ(sorted[1]->rect.width, 10);
}

TEST_F(DrawTest, NothingIsSubmittedWhileNothingRecords) {
  // Undoes what SetUp() switched on, and must come before the step that would submit the image.
  ScreenDraw::SetRecording(false);
  Build();
  t.Step();
  EXPECT_TRUE(ScreenDraw::Commands().empty());
}

}  // namespace
}  // namespace sv::test

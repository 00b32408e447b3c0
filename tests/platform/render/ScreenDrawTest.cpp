/*
 * Checks the command list behind screen drawing, and text measuring, without opening a window.
 * While recording is on, commands submitted in the drawing phase can be read from Commands after a
 * Step; with it off and no window they are dropped. Recording is shared static state, so the
 * fixture switches it on before each test and off afterwards. The measuring tests need neither an
 * application nor a frame.
 */
#include <gtest/gtest.h>

#include "platform/log/Debug.h"
#include "platform/render/ScreenDraw.h"
#include "tests/platform/render/Offscreen.h"

namespace sv {
namespace {

TEST(ScreenDraw, HeadlessSubmissionsAreDropped) {
  test::TestApp t;
  // Set explicitly, because the flag is static and does not belong to the application made above.
  ScreenDraw::SetRecording(false);
  test::DrawUi([] { ScreenDraw::Fill({0, 0, 10, 10}, Color::red()); });
  t.Step();
  EXPECT_TRUE(ScreenDraw::Commands().empty());
}

// A test that records reads what a UI room would have drawn.
class RecordedScreenDraw : public ::testing::Test {
 protected:
  void SetUp() override { ScreenDraw::SetRecording(true); }
  // Switched off again so that tests outside this fixture do not start with recording on.
  void TearDown() override { ScreenDraw::SetRecording(false); }
  test::TestApp t;
};

TEST_F(RecordedScreenDraw, StateStampsEachCommandAndResetsEachFrame) {
  test::DrawUi([] {
    ScreenDraw::SetSortKey(3);
    ScreenDraw::PushClip({0, 0, 100, 100});
    ScreenDraw::PushClip({50, 50, 100, 100});
    ScreenDraw::PushAlpha(0.5f);
    // The state is applied on submission: alpha 0.8 * 0.5 is stored as 0.4. The clips 0 to 100 and
    // 50 to 150 meet in 50 to 100 on both axes, stored as a rect of size 50 by 50.
    ScreenDraw::RoundedRect({10, 10, 20, 20}, 4, {1, 1, 1, 0.8f});
    ScreenDraw::Text({0, 0, 50, 20}, "Hi", {12, {1, 0, 0, 1}});
    ScreenDraw::PopAlpha();
    ScreenDraw::PopClip();
    ScreenDraw::PopClip();
    // With everything popped, this command must carry no clip at all and its full alpha.
    ScreenDraw::Fill({0, 0, 1, 1}, Color::white());
  });
  t.Step();
  const auto& commands = ScreenDraw::Commands();
  ASSERT_EQ(commands.size(), 3u);
  EXPECT_EQ(commands[0].kind, ScreenDraw::Kind::RoundedRectangle);
  EXPECT_EQ(commands[0].clip, Rect(50, 50, 50, 50));
  EXPECT_FLOAT_EQ(commands[0].color.a, 0.4f);
  EXPECT_EQ(commands[0].sortKey, 3);
  // Text keeps its colour in the style, so the pushed alpha has to reach that colour as well.
  EXPECT_FLOAT_EQ(commands[1].style.color.a, 0.5f);
  EXPECT_EQ(commands[1].text, "Hi");
  EXPECT_FALSE(commands[2].clip.has_value());
  EXPECT_FLOAT_EQ(commands[2].color.a, 1.0f);

  // The next frame starts with no commands and the default state.
  test::DrawUi([] { ScreenDraw::Fill({0, 0, 1, 1}, Color::white()); });
  t.Step();
  ASSERT_EQ(ScreenDraw::Commands().size(), 1u);
  EXPECT_EQ(ScreenDraw::Commands()[0].sortKey, 0);
}

TEST_F(RecordedScreenDraw, SortedKeepsSubmissionOrderWithinAKey) {
  test::DrawUi([] {
    for (int key : {2, 0, 2, 1, 0}) {
      ScreenDraw::SetSortKey(key);
      ScreenDraw::Fill({float(key), 0, 1, 1}, Color::white());
    }
  });
  t.Step();
  std::vector<std::pair<int, size_t>> order;
  const auto& commands = ScreenDraw::Commands();
  // Sorted returns pointers into the command list, so subtracting its start gives the submission
  // index. The keys 2, 0, 2, 1, 0 come out as indices 1, 4, 3, 0, 2, with equal keys in their
  // original order.
  for (const auto* c : ScreenDraw::Sorted()) order.push_back({c->sortKey, size_t(c - commands.data())});
  EXPECT_EQ(order, (std::vector<std::pair<int, size_t>>{{0, 1}, {0, 4}, {1, 3}, {2, 0}, {2, 2}}));
}

TEST_F(RecordedScreenDraw, UnmatchedPopsAreLoggedAndHarmless) {
  test::DrawUi([] {
    ScreenDraw::PopClip();
    ScreenDraw::PopAlpha();
    // A fill after the stray pops shows that the clip state is still usable: it is recorded, and
    // without a clip.
    ScreenDraw::Fill({0, 0, 1, 1}, Color::white());
  });
  t.Step();
  EXPECT_TRUE(Debug::Contains("ScreenDraw.PopClip with nothing pushed"));
  EXPECT_TRUE(Debug::Contains("ScreenDraw.PopAlpha with nothing pushed"));
  ASSERT_EQ(ScreenDraw::Commands().size(), 1u);
  EXPECT_FALSE(ScreenDraw::Commands()[0].clip.has_value());
}

TEST(ScreenDrawMeasure, LinesWrapAndStack) {
  const ScreenDraw::TextStyle style{20};
  const float line = ScreenDraw::LineHeight(20);
  EXPECT_GT(line, 20.0f);
  EXPECT_LT(line, 30.0f);
  const Vector2 one = ScreenDraw::MeasureText("Strike 2!", style);
  EXPECT_FLOAT_EQ(one.y, line);
  EXPECT_GT(one.x, 60.0f);
  EXPECT_EQ(ScreenDraw::MeasureText("Strike 2!\nFull Count!", style).y, 2 * line);
  // Wrapping at the width of the first word puts each word on its own line.
  const float word = ScreenDraw::MeasureText("Strike", style).x;
  // The extra unit keeps rounding from breaking a word that just fits, yet is too little for a
  // second word. Three words therefore take three lines, each as wide as one word.
  const Vector2 wrapped = ScreenDraw::MeasureText("Strike Strike Strike", style, word + 1);
  EXPECT_FLOAT_EQ(wrapped.x, word);
  EXPECT_FLOAT_EQ(wrapped.y, 3 * line);
  EXPECT_GT(ScreenDraw::MeasureText("W", {20, Color::white(), ScreenDraw::HAlign::Left,
                                          ScreenDraw::VAlign::Top, true}).x,
            ScreenDraw::MeasureText("W", style).x);
  // Empty text has no height either, not the height of one line.
  EXPECT_EQ(ScreenDraw::MeasureText("", style), Vector2(0, 0));
}

TEST(ScreenDrawMeasure, ManySizesMeasureAlikeWhenAskedAgain) {
  // More sizes than the font keeps open: the first ones are closed and opened again.
  std::vector<float> widths;
  // Measures 40 sizes, 8 to 47, and stores size s at index s - 8. The second loop compares
  // exactly, so a reopened font must give the very same width.
  for (int size = 8; size < 48; ++size) widths.push_back(ScreenDraw::MeasureText("Home run", {float(size)}).x);
  for (int size = 8; size < 48; ++size) {
    EXPECT_EQ(ScreenDraw::MeasureText("Home run", {float(size)}).x, widths[size - 8]) << size;
    if (size > 8) {
      // Neighbouring sizes may round to the same width, so it must not shrink but need not grow.
      // Size 8 has no smaller one to compare with.
      EXPECT_GE(widths[size - 8], widths[size - 9]);
    }
  }
}

}  // namespace
}  // namespace sv

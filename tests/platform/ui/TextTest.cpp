/*
 * Checks rich text parsing on its own, then text components as they are drawn. The parsing tests
 * split tagged strings into styled runs and cut prefixes for text that is typed out. The component
 * tests build one label at the screen centre, start recording, run a frame and inspect the
 * recorded text commands, so recording has to be on before the step.
 */
#include "platform/render/Font.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiFixture.h"

namespace sv::test {
namespace {

TEST(RichTextTest, TagsSplitTheTextIntoStyledRuns) {
  const auto runs = RichText::Parse("Get <color=#c3ff55>50 <b>coins</b></color> now <i>x</i>", true, false);
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].text, "Get ");
  EXPECT_FALSE(runs[0].tagged);
  EXPECT_EQ(runs[1].text, "50 ");
  EXPECT_TRUE(runs[1].tagged);
  // The colour tag's hex pairs become shares of 255, with full alpha.
  EXPECT_EQ(runs[1].color, Color(0xc3 / 255.0f, 1, 0x55 / 255.0f, 1));
  EXPECT_EQ(runs[2].text, "coins");
  // The nested bold run keeps the colour of the tag around it.
  EXPECT_TRUE(runs[2].bold && runs[2].tagged);
  EXPECT_EQ(runs[3].text, " now <i>x</i>") << "other tags stay as written";
  EXPECT_FALSE(runs[3].bold || runs[3].tagged);
}

TEST(RichTextTest, PlainTextKeepsItsTags) {
  const auto runs = RichText::Parse("<b>x</b>", false, false);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].text, "<b>x</b>");
}

// A closing tag with nothing open makes no run of its own, and an unclosed bold lasts to the end
// of the text.
TEST(RichTextTest, UnclosedAndStrayTagsAreTolerated) {
  const auto runs = RichText::Parse("</b>a<b>b", true, false);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_FALSE(runs[0].bold);
  EXPECT_TRUE(runs[1].bold);
}

TEST(RichTextTest, TypedPrefixesCountShownCharactersAndKeepTags) {
  const std::string text = "Let\u2019s <b>go</b>!";
  EXPECT_EQ(RichText::VisibleLength(text, true), 9);
  EXPECT_EQ(RichText::Prefix(text, 3, true), "Let");
  EXPECT_EQ(RichText::Prefix(text, 4, true), "Let\u2019");
  // Tags directly after the last counted character come along: 6 ends at the blank yet includes
  // the opening tag, and 8 includes the closing one.
  EXPECT_EQ(RichText::Prefix(text, 6, true), "Let\u2019s <b>");
  EXPECT_EQ(RichText::Prefix(text, 7, true), "Let\u2019s <b>g");
  EXPECT_EQ(RichText::Prefix(text, 8, true), "Let\u2019s <b>go</b>");
  EXPECT_EQ(RichText::Prefix(text, 99, true), text);
  EXPECT_EQ(RichText::Prefix(text, 0, true), "");
}

class TextTest : public UiTest {
 protected:
  Text& Build(Vector2 size, const std::string& content) {
    Text* made = nullptr;
    t.LoadScene("ui", [&](Scene&) {
      Canvas& canvas = Canvas::Create("Canvas");
      made = Element("Label", canvas.transform(), {}, size).gameObject()->AddComponent<Text>();
      made->SetText(content);
    });
    return *made;
  }
  // Picks out the text commands in drawing order. There can be several for one component, as each
  // line and each styled run is a command of its own.
  static std::vector<ScreenDraw::Command> Texts() {
    std::vector<ScreenDraw::Command> found;
    for (const auto& c : ScreenDraw::Commands()) {
      if (c.kind == ScreenDraw::Kind::Text) found.push_back(c);
    }
    return found;
  }
};

TEST_F(TextTest, BestFitShrinksTheTextUntilItFits) {
  Text& text = Build({120, 40}, "More Power Lost the Bal because no control");
  text.bestFit = true;
  text.minSize = 6;
  text.maxSize = 40;
  const int fitted = text.shownFontSize();
  EXPECT_LT(fitted, 40);
  EXPECT_GE(fitted, 6);
  Record();
  t.Step();
  // The extremes start at values that the first command replaces, so afterwards top - bottom is
  // the height of all lines together.
  float top = 0, bottom = 1e9f;
  for (const auto& c : Texts()) {
    // The box is 120 wide around x 270, so its right edge is at 330; half a pixel is allowed for
    // rounding.
    EXPECT_LE(c.rect.xMax(), 270 + 60 + 0.5f);
    top = std::max(top, c.rect.yMax());
    bottom = std::min(bottom, c.rect.yMin());
  }
  EXPECT_LE(top - bottom, 40.5f);
  text.SetText("Hi");
  const int single = text.shownFontSize();
  EXPECT_GT(single, fitted) << "a short text takes the largest size whose line fits";
  // These two checks pin the size from both sides: its line fits the 40 high box, and one size
  // larger would not.
  EXPECT_LE(Font::LineHeight(single, false), 40);
  EXPECT_GT(Font::LineHeight(single + 1, false), 40);
  // Without a blank there is nowhere to wrap, and the word is too wide even at the minimum size.
  text.SetText(std::string(200, 'W'));
  EXPECT_EQ(text.shownFontSize(), 6) << "nothing fits: the smallest size";
}

TEST_F(TextTest, LinesWrapToTheWidthAndAlign) {
  Text& text = Build({200, 200}, "one two three four five six seven");
  text.fontSize = 20;
  text.alignment = TextAnchor::LowerRight;
  Record();
  t.Step();
  const auto lines = Texts();
  ASSERT_GT(lines.size(), 1u);
  for (const auto& c : lines) {
    // The 200 x 200 box around (270, 480) has its right edge at 370 and its bottom at 380. Each
    // line must end at the right edge, but only the last one rests on the bottom.
    EXPECT_NEAR(c.rect.xMax(), 370, 0.5f) << c.text;
    EXPECT_FLOAT_EQ(c.style.size, 20);
  }
  EXPECT_NEAR(lines.back().rect.yMin(), 380, 0.5f);
}

TEST_F(TextTest, RichTextDrawsEachStyleInItsColour) {
  Text& text = Build({400, 50}, "Score <color=#ff0000>99</color>");
  text.SetColor({0, 0, 1, 0.5f});
  text.gameObject()->AddComponent<Shadow>();
  Record();
  t.Step();
  const auto drawn = Texts();
  // Shadows are recorded first so that they lie beneath, which puts the text runs at indexes 2 and
  // 3.
  ASSERT_EQ(drawn.size(), 4u) << "two shadow runs under two text runs";
  EXPECT_EQ(drawn[2].text, "Score ");
  EXPECT_EQ(drawn[2].style.color, Color(0, 0, 1, 0.5f));
  EXPECT_EQ(drawn[3].text, "99");
  // The tag replaces the blue but not the alpha: its own 1 is multiplied by the text's 0.5.
  EXPECT_EQ(drawn[3].style.color, Color(1, 0, 0, 0.5f)) << "a tagged colour fades with the text";
  EXPECT_NEAR(drawn[3].rect.x, drawn[2].rect.xMax(), 0.01f);
  EXPECT_EQ(drawn[0].style.color, Color(0, 0, 0, 0.25f));
  EXPECT_NEAR(drawn[0].rect.x, drawn[2].rect.x + 1, 0.01f);
}

}  // namespace
}  // namespace sv::test

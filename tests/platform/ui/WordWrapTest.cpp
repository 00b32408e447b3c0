// The three text layouts (screen and world text, canvas texts, the 2D toolkit's
// labels) break lines by one rule, most of all for a word wider than the line.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/render/Font.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/RichText.h"
#include "platform/ui/RichTextLayout.h"
#include "platform/ui2d/UIFont.h"
#include "platform/ui2d/UITextLayout.h"

namespace sv {
namespace {

// Measuring and wrapping must use the same size, or the widths in the cases would mean nothing.
constexpr int kPixels = 20;

// Puts one text layout behind a common form, so that the same cases can run on each. The measure
// function must use the same font as the lines function, because the wrap width is worked out from
// it.
struct Layout {
  const char* name;
  std::function<float(const std::string&)> measure;
  std::function<std::vector<std::string>(const std::string&, float)> lines;
};

// Each entry wraps a text with its own layout and flattens the result to plain strings, one for
// each line, which drops styles and positions and leaves just the line breaks to compare.
std::vector<Layout> Layouts() {
  auto fontWidth = [](const std::string& s) { return float(Font::Width(s, kPixels, false)); };
  return {
      {"screen and world text", fontWidth,
       [](const std::string& text, float width) {
         std::vector<std::string> out;
         for (const auto& line : TextLayout::Make(text, kPixels, false, 1, width).lines) {
           out.push_back(line.text);
         }
         return out;
       }},
      {"canvas text", fontWidth,
       [](const std::string& text, float width) {
         std::vector<std::string> out;
         // Parsed with tags off, so the text reaches the layout exactly as written.
         const auto runs = RichText::Parse(text, false, false);
         for (const auto& line : RichTextLayout::Make(runs, kPixels, 1, width).lines) {
           out.emplace_back();
           // A line may come in several segments, so they are joined before the comparison.
           for (const auto& segment : line.segments) out.back() += segment.text;
         }
         return out;
       }},
      {"2D toolkit label", [](const std::string& s) { return UIFont::Width(s, kPixels); },
       [](const std::string& text, float width) {
         std::vector<std::string> out;
         for (const auto& line : UITextLayout::Wrap({{text, Color::white()}}, kPixels, width)) {
           out.emplace_back();
           for (const auto& run : line.runs) out.back() += run.text;
         }
         return out;
       }},
  };
}

TEST(WordWrap, EveryLayoutBreaksLinesByTheOneRule) {
  struct Case {
    const char* text;
    const char* widthOf;  // the line is as wide as this text (nothing: no limit)
    std::vector<std::string> lines;
  };
  // A word wider than the line gets a line of its own and runs over; it is neither split nor
  // allowed to pull its neighbours along. A newline breaks the line even when there is no width
  // limit.
  const std::vector<Case> cases = {
      {"one two three", "one two", {"one two", "three"}},
      {"one  two", "one", {"one", "two"}},  // the blanks at a wrap go
      {"tiny enormousword tiny", "tiny", {"tiny", "enormousword", "tiny"}},  // never cut
      {"enormousword", "enor", {"enormousword"}},
      {"enormousword tiny", "enor", {"enormousword", "tiny"}},
      {"a\nb c", "", {"a", "b c"}},
  };
  for (const Layout& layout : Layouts()) {
    for (const Case& c : cases) {
      const std::string ref = c.widthOf;
      // Zero stands for no limit. Otherwise the extra half pixel keeps rounding from wrapping a
      // text that is exactly as wide as the line.
      const float width = ref.empty() ? 0.0f : layout.measure(ref) + 0.5f;
      EXPECT_EQ(layout.lines(c.text, width), c.lines) << layout.name << ": \"" << c.text << "\"";
    }
  }
}

TEST(WordWrap, ALabelKnowsWhenAWordRunsPastItsWidth) {
  // Starts as true, so the first call has to write false itself. The second call then finds that
  // false and has to write true, which shows that the flag is set both ways.
  bool fits = true;
  UITextLayout::Wrap({{"tiny enormousword", Color::white()}}, kPixels,
                     UIFont::Width("tiny", kPixels) + 0.5f, &fits);
  EXPECT_FALSE(fits);
  UITextLayout::Wrap({{"tiny tiny", Color::white()}}, kPixels,
                     UIFont::Width("tiny", kPixels) + 0.5f, &fits);
  EXPECT_TRUE(fits);
}

}  // namespace
}  // namespace sv

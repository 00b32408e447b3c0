#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"

namespace sv {

// A stretch of text in one style: the text's own colour, or the colour of a tag around it.
struct TextRun {
  std::string text;
  bool bold = false;
  bool tagged = false;
  Color color;  // the tag's colour when tagged
};

// The simple rich text of UI texts: <b>..</b> and <color=#rrggbb>..</color> (also #rrggbbaa),
// nested. An unclosed tag runs to the end of the text and a stray closing tag is dropped; any
// other tag is shown as it is written. Characters are counted as UTF-8 code points.
class RichText {
 public:
  static std::vector<TextRun> Parse(std::string_view text, bool rich, bool bold);
  // The characters shown, tags not counted.
  static int VisibleLength(std::string_view text, bool rich);
  // The text up to and including its `count`-th shown character (and the tags that follow
  // it), so a text being typed keeps its styles.
  static std::string Prefix(std::string_view text, int count, bool rich);

 private:
  enum class Tag { None, BoldOn, BoldOff, ColorOn, ColorOff };
  // The tag at the start of `at` and its length in bytes; Tag::None when there is none.
  static Tag ReadTag(std::string_view at, size_t& length, Color& color);
  static size_t CodePointLength(unsigned char lead);
};

}  // namespace sv

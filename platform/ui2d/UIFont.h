#pragma once
#include <string_view>

namespace sv {

// Text metrics of the toolkit's one font (DejaVu Sans, the font the drawing room draws text
// with). Widths are in the units of the font size and grow linearly with it, so a layout comes
// out the same on every screen. Without the font file a fixed advance stands in, with one log
// line.
class UIFont {
 public:
  static float Width(std::string_view utf8, float size);
  // The advance of one code point at size 1.
  static float Advance(char32_t codePoint);
  // Decodes the code point at `i` and moves `i` past it; bad bytes read as U+FFFD.
  static char32_t NextCodePoint(std::string_view utf8, size_t& i);
};

}  // namespace sv

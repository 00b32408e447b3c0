#pragma once
#include <string_view>

namespace sv {

// Text metrics of the 2D toolkit, from the font the drawing room draws text with. Widths are in
// the units of the font size and grow linearly with it, so a layout comes out the same on every
// screen.
class UIFont {
 public:
  static float Width(std::string_view utf8, float size);
  // The advance at size 1 of one code point, given as its UTF-8 bytes.
  static float Advance(std::string_view glyph);
  // Decodes the code point at `i` and moves `i` past it; bad bytes read as U+FFFD.
  static char32_t NextCodePoint(std::string_view utf8, size_t& i);
};

}  // namespace sv

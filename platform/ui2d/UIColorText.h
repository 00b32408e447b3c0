#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"

namespace sv {

// A piece of text in one colour.
struct UIColoredSpan {
  std::string text;
  Color color;
};

// The inline colour codes of the toolkit's texts: "[RRGGBB]" (six hex digits, any case) shows
// what follows in that colour until the matching "[-]", which returns to the colour before.
// Codes nest; a "[-]" with nothing open and any other bracket are shown as written.
class UIColorText {
 public:
  // The text cut at its codes, each span in its colour, starting from `base`.
  static std::vector<UIColoredSpan> Parse(std::string_view text, const Color& base);
  // The text without its codes.
  static std::string Strip(std::string_view text);
};

}  // namespace sv

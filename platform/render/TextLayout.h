#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Rect.h"
#include "platform/render/ScreenDraw.h"

namespace sv {

// Text broken into lines and measured with the font: shared by screen text, its measuring call
// and world text, so what is measured is what is drawn.
struct TextLayout {
  struct Line {
    std::string text;
    float width = 0.0f;
  };

  std::vector<Line> lines;
  int pixels = 16;      // the whole-pixel font size the lines were measured at
  bool bold = false;
  float lineStep = 0;   // distance from one line's top to the next
  Vector2 size;         // the widest line and the height of all lines

  // Lines break as WordWrap breaks them.
  static TextLayout Make(std::string_view text, float size, bool bold, float lineSpacing,
                         float maxWidth);

  // The top-left corner of line `index` placed in `rect` (y up) by the alignment.
  Vector2 LineTopLeft(size_t index, const Rect& rect, ScreenDraw::HAlign h,
                      ScreenDraw::VAlign v) const;
};

}  // namespace sv

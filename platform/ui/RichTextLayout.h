#pragma once
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/RichText.h"

namespace sv {

// Styled text broken into lines and measured with the font, in pixels: each line a row of
// segments of one style each.
struct RichTextLayout {
  struct Segment {
    std::string text;
    bool bold = false;
    bool tagged = false;
    Color color;  // the tag's colour when tagged
    float x = 0;  // from the line's left edge
    float width = 0;
  };
  struct Line {
    std::vector<Segment> segments;
    float width = 0;
  };

  std::vector<Line> lines;
  int pixels = 0;
  float lineHeight = 0;
  float lineStep = 0;  // from one line's top to the next one's
  Vector2 size;        // the widest line and the height of all lines

  // Lines break as WordWrap breaks them.
  static RichTextLayout Make(const std::vector<TextRun>& runs, int pixels, float lineSpacing,
                             float maxWidth);
};

}  // namespace sv

#pragma once
#include <vector>

#include "platform/ui2d/UIColorText.h"

namespace sv {

// One laid-out line: its coloured pieces (without trailing blanks) and their width.
struct UITextLine {
  std::vector<UIColoredSpan> runs;
  std::vector<float> runWidths;
  float width = 0;
};

// Breaks coloured text into lines at a font size: at every "\n" and, with a width limit, before
// a word that would run past it (a word longer than the whole width is cut where it overflows).
class UITextLayout {
 public:
  // `fits` turns false when a word had to be cut.
  static std::vector<UITextLine> Wrap(const std::vector<UIColoredSpan>& spans, float size,
                                      float maxWidth, bool* fits = nullptr);
};

}  // namespace sv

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

// Breaks coloured text into lines at a font size, as WordWrap breaks them.
class UITextLayout {
 public:
  // `fits` turns false when a word is wider than the whole width.
  static std::vector<UITextLine> Wrap(const std::vector<UIColoredSpan>& spans, float size,
                                      float maxWidth, bool* fits = nullptr);
};

}  // namespace sv

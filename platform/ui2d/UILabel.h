#pragma once
#include <string>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/ui2d/UITextLayout.h"
#include "platform/ui2d/UIWidget.h"

namespace sv {

// A text widget. Inline colour codes ("[RRGGBB]" … "[-]") colour parts of the text and are
// never shown; the widget's colour tints it all. Lines break at "\n" and at the widget's width
// (unless the label resizes freely); the overflow mode says what happens to text that does not
// fit. Lines are placed by the alignment and, vertically, by the pivot.
class UILabel : public UIWidget {
 public:
  static constexpr std::string_view kClassName = "UILabel";
  enum class Overflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };
  // Automatic follows the pivot: a left pivot aligns left, and so on.
  enum class Alignment { Automatic, Left, Center, Right };

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size);
  Overflow overflow() const { return overflow_; }
  void SetOverflow(Overflow overflow);
  Alignment alignment() const { return alignment_; }
  void SetAlignment(Alignment alignment);
  // Extra UI units between lines.
  int spacingY() const { return spacingY_; }
  // 0 for no limit.
  int maxLineCount() const { return maxLineCount_; }
  void SetMaxLineCount(int count);
  // Off: brackets are plain text.
  bool supportEncoding() const { return supportEncoding_; }

  void SetDimensions(int width, int height) override;
  // Sizes the widget to hold its text on its own lines.
  void MakePixelPerfect() override;

  // The size the text is drawn at (smaller than the font size when shrunk to fit).
  float finalFontSize() const { return finalSize_; }
  const std::vector<UITextLine>& lines() const { return lines_; }
  // The size the laid-out text takes, in UI units.
  Vector2 printedSize() const;
  // The shown text as laid out: no codes, a "\n" between lines.
  std::string processedText() const;
  // The text without its colour codes.
  std::string LabelText() const override;

 protected:
  void OnFill(UIGeometry& geometry) override;

 private:
  void Relayout();
  std::vector<UIColoredSpan> Spans() const;
  float TextHeight(size_t lineCount, float size) const;
  bool FitsHeight(size_t lineCount, float size) const;
  float LineX(const UITextLine& line, const Rect& box) const;

  std::string text_;
  int fontSize_ = 16;
  Overflow overflow_ = Overflow::ShrinkContent;
  Alignment alignment_ = Alignment::Automatic;
  int spacingY_ = 0;
  int maxLineCount_ = 0;
  bool supportEncoding_ = true;
  float finalSize_ = 16;
  std::vector<UITextLine> lines_;
};

}  // namespace sv

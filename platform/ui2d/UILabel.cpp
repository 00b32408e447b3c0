/*
 * Lays text out into lines when its content or size settings change, and turns those stored lines
 * into text runs when the widget is filled. Relayout is the centre: it parses the text into
 * coloured spans, wraps them, applies the overflow mode and stores the lines with the size they
 * were measured at. OnFill, printedSize and processedText read that stored result, so a setter
 * that affects wrapping or fitting must end in Relayout.
 */
#include "platform/ui2d/UILabel.h"

#include <algorithm>
#include <cmath>

#include "platform/ui2d/UIFont.h"
#include "platform/ui2d/UIPivot.h"

namespace sv {

void UILabel::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Relayout();
}

void UILabel::SetFontSize(int size) {
  size = std::max(1, size);
  if (size == fontSize_) return;
  fontSize_ = size;
  Relayout();
}

void UILabel::SetOverflow(Overflow overflow) {
  if (overflow == overflow_) return;
  overflow_ = overflow;
  Relayout();
}

// Alignment is read when lines are placed in LineX, so the stored lines stay valid and a redraw is
// enough.
void UILabel::SetAlignment(Alignment alignment) {
  alignment_ = alignment;
  MarkAsChanged();
}

void UILabel::SetMaxLineCount(int count) {
  maxLineCount_ = std::max(0, count);
  Relayout();
}

void UILabel::SetDimensions(int width, int height) {
  // Compared before the base call, which may replace the old size.
  const bool changed = width != this->width() || height != this->height();
  UIWidget::SetDimensions(width, height);
  if (changed) Relayout();
}

std::vector<UIColoredSpan> UILabel::Spans() const {
  if (supportEncoding_) return UIColorText::Parse(text_, Color::white());
  if (text_.empty()) return {};
  return {{text_, Color::white()}};
}

// Three lines of size 16 with spacing 2 take 48 + 4 = 52. Zero lines are handled apart because
// lineCount - 1 would wrap around as an unsigned value.
float UILabel::TextHeight(size_t lineCount, float size) const {
  return lineCount == 0 ? 0 : lineCount * size + (lineCount - 1) * spacingY_;
}

bool UILabel::FitsHeight(size_t lineCount, float size) const {
  if (maxLineCount_ > 0 && lineCount > size_t(maxLineCount_)) return false;
  // The small tolerance keeps float rounding from rejecting text that exactly fills the height.
  return TextHeight(lineCount, size) <= height() + 0.01f;
}

// Resizing goes through UIWidget::SetDimensions because the label's own override would call back
// into Relayout.
void UILabel::Relayout() {
  const std::vector<UIColoredSpan> spans = Spans();
  finalSize_ = float(fontSize_);
  const float wrapWidth = overflow_ == Overflow::ResizeFreely ? 0 : float(width());
  if (spans.empty()) {
    lines_.clear();
  } else if (overflow_ == Overflow::ShrinkContent) {
    bool fits = false;
    // Tries whole sizes downwards, wrapping again at each since line breaks depend on the size. If
    // none fits, the lines from size 1 remain.
    for (int size = fontSize_; size >= 1; --size) {
      finalSize_ = float(size);
      lines_ = UITextLayout::Wrap(spans, finalSize_, wrapWidth, &fits);
      if (fits && FitsHeight(lines_.size(), finalSize_)) break;
    }
  } else {
    lines_ = UITextLayout::Wrap(spans, finalSize_, wrapWidth);
  }
  // Also limits text that could not be shrunk far enough to meet the line limit.
  if (maxLineCount_ > 0 && lines_.size() > size_t(maxLineCount_)) lines_.resize(maxLineCount_);
  if (overflow_ == Overflow::ClampContent) {
    while (!lines_.empty() && !FitsHeight(lines_.size(), finalSize_)) lines_.pop_back();
  }
  const Vector2 printed = printedSize();
  if (overflow_ == Overflow::ResizeFreely) {
    // Rounding up keeps the whole-number widget size from being smaller than the text.
    UIWidget::SetDimensions(int(std::ceil(printed.x)), int(std::ceil(printed.y)));
  } else if (overflow_ == Overflow::ResizeHeight) {
    UIWidget::SetDimensions(width(), int(std::ceil(printed.y)));
  }
  MarkAsChanged();
}

// The first pass sizes the widget to its unwrapped text; the second lays the text out again in the
// label's real overflow mode at that new size.
void UILabel::MakePixelPerfect() {
  const Overflow kept = overflow_;
  overflow_ = Overflow::ResizeFreely;
  Relayout();
  overflow_ = kept;
  Relayout();
}

Vector2 UILabel::printedSize() const {
  float width = 0;
  for (const UITextLine& line : lines_) width = std::max(width, line.width);
  return {width, TextHeight(lines_.size(), finalSize_)};
}

std::string UILabel::processedText() const {
  std::string out;
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (i > 0) out += '\n';
    for (const UIColoredSpan& run : lines_[i].runs) out += run.text;
  }
  return out;
}

std::string UILabel::LabelText() const {
  return supportEncoding_ ? UIColorText::Strip(text_) : text_;
}

// The factor is the share of free width left of the line: a line of 120 centred in a box of 200
// starts 80 * 0.5 = 40 from the left edge.
float UILabel::LineX(const UITextLine& line, const Rect& box) const {
  float where = PivotOffset(pivot()).x;
  if (alignment_ == Alignment::Left) where = 0;
  if (alignment_ == Alignment::Center) where = 0.5f;
  if (alignment_ == Alignment::Right) where = 1;
  return box.xMin() + (box.width - line.width) * where;
}

// Walks down from the top of the text block, with y as the top of the current line. For a box 100
// high, text 40 high and a centred pivot, the first line starts 60 * 0.5 = 30 below the box's top.
void UILabel::OnFill(UIGeometry& geometry) {
  const Rect box = localRect();
  const float textHeight = TextHeight(lines_.size(), finalSize_);
  // A top pivot hangs the text from the top, a bottom one stands it on the bottom.
  float y = box.yMax() - (box.height - textHeight) * (1 - PivotOffset(pivot()).y);
  for (const UITextLine& line : lines_) {
    float x = LineX(line, box);
    for (size_t r = 0; r < line.runs.size(); ++r) {
      // Text is drawn from its first mark, so leading blanks become a step to the right.
      const std::string& text = line.runs[r].text;
      // A run of blanks alone yields npos, which the minimum turns into its full length; it then
      // emits no text but still advances x below.
      const size_t blanks = std::min(text.find_first_not_of(' '), text.size());
      const float skip = UIFont::Width(std::string_view(text).substr(0, blanks), finalSize_);
      if (blanks < text.size()) {
        geometry.texts.push_back({text.substr(blanks),
                                  {x + skip, y},
                                  finalSize_,
                                  line.runWidths[r] - skip,
                                  line.runs[r].color});
      }
      x += line.runWidths[r];
    }
    y -= finalSize_ + spacingY_;
  }
}

}  // namespace sv

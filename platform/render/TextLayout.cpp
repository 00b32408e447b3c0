/*
 * Turns a string into measured lines and places those lines in a rect. Make() cuts the text into
 * words, blanks and breaks, lets WordWrap choose the range of pieces for each line, then joins
 * each range and measures it. LineTopLeft() relies on the widths, step and size that Make()
 * stored.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Font.h"
#include "platform/render/WordWrap.h"

namespace sv {
namespace {

// The text cut into words, blanks and breaks, each measured with the font.
std::vector<WordWrap::Piece> Pieces(std::string_view text, std::vector<std::string_view>* spans,
                                    int pixels, bool bold) {
  // Pieces and spans grow in step, so one index serves both: "a b" gives Word, Blank, Word and the
  // spans "a", " ", "b". The spans are views into `text`, which has to outlive them.
  std::vector<WordWrap::Piece> pieces;
  for (size_t i = 0; i < text.size();) {
    const char c = text[i];
    size_t end = i + 1;
    WordWrap::Kind kind = c == '\n'  ? WordWrap::Kind::Break
                          : c == ' ' ? WordWrap::Kind::Blank
                                     : WordWrap::Kind::Word;
    if (kind == WordWrap::Kind::Word) {
      while (end < text.size() && text[end] != ' ' && text[end] != '\n') ++end;
    }
    const std::string_view span = text.substr(i, end - i);
    const float width =
        kind == WordWrap::Kind::Break ? 0.0f : static_cast<float>(Font::Width(span, pixels, bold));
    pieces.push_back({kind, width});
    spans->push_back(span);
    i = end;
  }
  return pieces;
}

}  // namespace

TextLayout TextLayout::Make(std::string_view text, float size, bool bold, float lineSpacing,
                            float maxWidth) {
  TextLayout layout;
  layout.pixels = std::max(1, static_cast<int>(std::lround(size)));
  layout.bold = bold;
  std::vector<std::string_view> spans;
  const std::vector<WordWrap::Piece> pieces = Pieces(text, &spans, layout.pixels, bold);
  for (const WordWrap::Line& range : WordWrap::Lines(pieces, maxWidth).lines) {
    std::string line;
    for (size_t i = range.begin; i < range.end; ++i) line += spans[i];
    const float width = static_cast<float>(Font::Width(line, layout.pixels, bold));
    layout.lines.push_back({std::move(line), width});
  }
  layout.lineStep = Font::LineHeight(layout.pixels, bold) * lineSpacing;
  float widest = 0;
  for (const Line& line : layout.lines) widest = std::max(widest, line.width);
  // Each line counts a full step, the last one too: three lines with a step of 20 are 60 high.
  layout.size = {widest, layout.lineStep * static_cast<float>(layout.lines.size())};
  return layout;
}

Vector2 TextLayout::LineTopLeft(size_t index, const Rect& rect, ScreenDraw::HAlign h,
                                ScreenDraw::VAlign v) const {
  using HAlign = ScreenDraw::HAlign;
  using VAlign = ScreenDraw::VAlign;
  float top = rect.yMax();
  if (v == VAlign::Middle) top = rect.center().y + size.y * 0.5f;
  if (v == VAlign::Bottom) top = rect.yMin() + size.y;
  const float lineWidth = lines[index].width;
  float left = rect.xMin();
  // Each line is shifted by its own width, so short and long lines line up on the rect's centre or
  // right edge.
  if (h == HAlign::Center) left = rect.center().x - lineWidth * 0.5f;
  if (h == HAlign::Right) left = rect.xMax() - lineWidth;
  return {left, top - lineStep * static_cast<float>(index)};
}

}  // namespace sv

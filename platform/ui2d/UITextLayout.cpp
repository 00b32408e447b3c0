/*
 * Breaks coloured spans into lines by way of a flat glyph list. Wrap() gives WordWrap one piece
 * per glyph, so the line ranges it returns index straight into that list, and LineBuilder joins
 * each range back into coloured runs. Pieces carry no span, so a colour change alone is no place
 * to break.
 */
#include "platform/ui2d/UITextLayout.h"

#include <string_view>

#include "platform/render/WordWrap.h"
#include "platform/ui2d/UIFont.h"

namespace sv {
namespace {

// One code point: `begin` and `length` are a byte range in the text of span number `span`, and
// `advance` is already scaled to the font size.
struct Glyph {
  size_t span;
  size_t begin;
  size_t length;
  float advance;
  char32_t codePoint;
};

std::vector<Glyph> Glyphs(const std::vector<UIColoredSpan>& spans, float size) {
  std::vector<Glyph> glyphs;
  for (size_t s = 0; s < spans.size(); ++s) {
    const std::string_view text = spans[s].text;
    for (size_t i = 0; i < text.size();) {
      const size_t begin = i;
      // Moves i past the code point, so a character of several bytes stays one glyph.
      const char32_t cp = UIFont::NextCodePoint(text, i);
      const float advance = UIFont::Advance(text.substr(begin, i - begin)) * size;
      glyphs.push_back({s, begin, i - begin, advance, cp});
    }
  }
  return glyphs;
}

// Keeps references to the spans and glyphs, so both must outlive it.
class LineBuilder {
 public:
  LineBuilder(const std::vector<UIColoredSpan>& spans, const std::vector<Glyph>& glyphs)
      : spans_(spans), glyphs_(glyphs) {}

  // Adds the glyphs [from, to) as a line, leaving out its trailing blanks.
  void Emit(size_t from, size_t to) {
    while (to > from && glyphs_[to - 1].codePoint == U' ') --to;
    UITextLine line;
    for (size_t k = from; k < to; ++k) {
      const Glyph& g = glyphs_[k];
      // A line's first glyph opens a run even if its span began on the line before; testing k
      // first also avoids reading before the list at k = 0.
      const bool sameRun = k > from && glyphs_[k - 1].span == g.span;
      if (!sameRun) {
        line.runs.push_back({"", spans_[g.span].color});
        line.runWidths.push_back(0);
      }
      line.runs.back().text.append(spans_[g.span].text, g.begin, g.length);
      line.runWidths.back() += g.advance;
      line.width += g.advance;
    }
    // A range that is empty or all blanks still adds a line, without runs and of width 0.
    lines.push_back(std::move(line));
  }

  std::vector<UITextLine> lines;

 private:
  const std::vector<UIColoredSpan>& spans_;
  const std::vector<Glyph>& glyphs_;
};

}  // namespace

std::vector<UITextLine> UITextLayout::Wrap(const std::vector<UIColoredSpan>& spans, float size,
                                           float maxWidth, bool* fits) {
  const std::vector<Glyph> glyphs = Glyphs(spans, size);
  std::vector<WordWrap::Piece> pieces;
  pieces.reserve(glyphs.size());
  for (const Glyph& g : glyphs) {
    const WordWrap::Kind kind = g.codePoint == U'\n'  ? WordWrap::Kind::Break
                                : g.codePoint == U' ' ? WordWrap::Kind::Blank
                                                      : WordWrap::Kind::Word;
    pieces.push_back({kind, g.advance});
  }
  const WordWrap::Result wrapped = WordWrap::Lines(pieces, maxWidth);
  if (fits) *fits = !wrapped.overlong;
  LineBuilder out(spans, glyphs);
  for (const WordWrap::Line& line : wrapped.lines) out.Emit(line.begin, line.end);
  return out.lines;
}

}  // namespace sv

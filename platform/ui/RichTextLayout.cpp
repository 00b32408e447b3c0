/*
 * Turns styled runs into wrapped, measured lines. The runs are cut into words, blanks and breaks,
 * and their widths go to WordWrap. The index ranges it returns pick the pieces of a line, and
 * neighbouring pieces in one style are joined again into a segment. Pieces point into the caller's
 * runs while the layout is built; the finished layout holds its own text.
 */
#include "platform/ui/RichTextLayout.h"

#include <algorithm>

#include "platform/render/Font.h"
#include "platform/render/WordWrap.h"

namespace sv {
namespace {

struct Piece {
  std::string text;
  const TextRun* run;
  WordWrap::Kind kind;
};

// A piece stays within one run, so a word whose style changes halfway becomes two pieces. "a  b\n"
// gives Word "a", Blank of two spaces, Word "b", Break. Only ' ' counts as blank; a tab is part of
// a word.
std::vector<Piece> Split(const std::vector<TextRun>& runs) {
  std::vector<Piece> pieces;
  for (const TextRun& run : runs) {
    for (size_t i = 0; i < run.text.size();) {
      const char c = run.text[i];
      if (c == '\n') {
        pieces.push_back({"\n", &run, WordWrap::Kind::Break});
        ++i;
        continue;
      }
      const bool space = c == ' ';
      size_t end = i;
      while (end < run.text.size() && run.text[end] != '\n' && (run.text[end] == ' ') == space)
        ++end;
      pieces.push_back({run.text.substr(i, end - i), &run,
                        space ? WordWrap::Kind::Blank : WordWrap::Kind::Word});
      i = end;
    }
  }
  return pieces;
}

bool SameStyle(const RichTextLayout::Segment& segment, const TextRun& run) {
  // The colour of an untagged run carries no meaning, so a difference there must not split a
  // segment.
  return segment.bold == run.bold && segment.tagged == run.tagged &&
         (!run.tagged || segment.color == run.color);
}

RichTextLayout::Line MakeLine(const std::vector<Piece>& pieces, const WordWrap::Line& range,
                              int pixels) {
  RichTextLayout::Line line;
  auto& segments = line.segments;
  for (size_t i = range.begin; i < range.end; ++i) {
    const TextRun& run = *pieces[i].run;
    if (segments.empty() || !SameStyle(segments.back(), run)) {
      segments.push_back({"", run.bold, run.tagged, run.color, 0, 0});
    }
    segments.back().text += pieces[i].text;
  }
  // Each segment is measured whole, as it is drawn.
  for (auto& segment : segments) {
    // Segments sit end to end: widths 30 and 12 give x 0 and 30 and a line width of 42.
    segment.x = line.width;
    segment.width = static_cast<float>(Font::Width(segment.text, pixels, segment.bold));
    line.width += segment.width;
  }
  return line;
}

}  // namespace

RichTextLayout RichTextLayout::Make(const std::vector<TextRun>& runs, int pixels, float lineSpacing,
                                    float maxWidth) {
  RichTextLayout layout;
  layout.pixels = std::max(1, pixels);
  const std::vector<Piece> pieces = Split(runs);
  std::vector<WordWrap::Piece> measured;
  for (const Piece& piece : pieces) {
    const float width =
        piece.kind == WordWrap::Kind::Break
            ? 0.0f
            : static_cast<float>(Font::Width(piece.text, layout.pixels, piece.run->bold));
    measured.push_back({piece.kind, width});
  }
  for (const WordWrap::Line& range : WordWrap::Lines(measured, maxWidth).lines) {
    layout.lines.push_back(MakeLine(pieces, range, layout.pixels));
  }
  layout.lineHeight = static_cast<float>(Font::LineHeight(layout.pixels, false));
  layout.lineStep = layout.lineHeight * lineSpacing;
  for (const Line& line : layout.lines) layout.size.x = std::max(layout.size.x, line.width);
  // The last line adds its full height, not a step: 3 lines of height 20 at spacing 1.5 give 2 *
  // 30 + 20 = 80.
  layout.size.y = layout.lineStep * static_cast<float>(layout.lines.size() - 1) + layout.lineHeight;
  return layout;
}

}  // namespace sv

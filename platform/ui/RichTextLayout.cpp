#include "platform/ui/RichTextLayout.h"

#include <algorithm>

#include "platform/render/Font.h"

namespace sv {
namespace {

struct Piece {
  std::string text;
  const TextRun* run;
  enum Kind { Word, Space, Break } kind;
};

std::vector<Piece> Split(const std::vector<TextRun>& runs) {
  std::vector<Piece> pieces;
  for (const TextRun& run : runs) {
    for (size_t i = 0; i < run.text.size();) {
      const char c = run.text[i];
      if (c == '\n') {
        pieces.push_back({"\n", &run, Piece::Break});
        ++i;
        continue;
      }
      const bool space = c == ' ';
      size_t end = i;
      while (end < run.text.size() && run.text[end] != '\n' && (run.text[end] == ' ') == space) ++end;
      pieces.push_back({run.text.substr(i, end - i), &run, space ? Piece::Space : Piece::Word});
      i = end;
    }
  }
  return pieces;
}

bool SameStyle(const RichTextLayout::Segment& segment, const TextRun& run) {
  return segment.bold == run.bold && segment.tagged == run.tagged &&
         (!run.tagged || segment.color == run.color);
}

class LineBuilder {
 public:
  LineBuilder(int pixels, float maxWidth) : pixels_(pixels), maxWidth_(maxWidth) {}

  void Add(const Piece& piece) {
    if (piece.kind == Piece::Break) return Finish();
    const float width = static_cast<float>(Font::Width(piece.text, pixels_, piece.run->bold));
    if (piece.kind == Piece::Word && maxWidth_ > 0 && hasWord_ && x_ + width > maxWidth_) {
      DropTrailingSpaces();
      Finish();
    }
    if (piece.kind == Piece::Word) hasWord_ = true;
    pieces_.push_back(piece);
    x_ += width;
  }

  void Finish() {
    RichTextLayout::Line line;
    for (const Piece& piece : pieces_) {
      const TextRun& run = *piece.run;
      auto& segments = line.segments;
      if (segments.empty() || !SameStyle(segments.back(), run)) {
        segments.push_back({"", run.bold, run.tagged, run.color, 0, 0});
      }
      segments.back().text += piece.text;
    }
    // Each segment is measured whole, as it is drawn.
    for (auto& segment : line.segments) {
      segment.x = line.width;
      segment.width = static_cast<float>(Font::Width(segment.text, pixels_, segment.bold));
      line.width += segment.width;
    }
    lines_.push_back(std::move(line));
    pieces_.clear();
    x_ = 0;
    hasWord_ = false;
  }

  std::vector<RichTextLayout::Line> Take() { return std::move(lines_); }

 private:
  void DropTrailingSpaces() {
    while (!pieces_.empty() && pieces_.back().kind == Piece::Space) pieces_.pop_back();
  }

  int pixels_;
  float maxWidth_;
  std::vector<Piece> pieces_;
  std::vector<RichTextLayout::Line> lines_;
  float x_ = 0;
  bool hasWord_ = false;
};

}  // namespace

RichTextLayout RichTextLayout::Make(const std::vector<TextRun>& runs, int pixels,
                                    float lineSpacing, float maxWidth) {
  RichTextLayout layout;
  layout.pixels = std::max(1, pixels);
  LineBuilder builder(layout.pixels, maxWidth);
  for (const Piece& piece : Split(runs)) builder.Add(piece);
  builder.Finish();
  layout.lines = builder.Take();
  layout.lineHeight = static_cast<float>(Font::LineHeight(layout.pixels, false));
  layout.lineStep = layout.lineHeight * lineSpacing;
  for (const Line& line : layout.lines) layout.size.x = std::max(layout.size.x, line.width);
  layout.size.y = layout.lineStep * static_cast<float>(layout.lines.size() - 1) + layout.lineHeight;
  return layout;
}

}  // namespace sv

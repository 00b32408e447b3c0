#include "platform/render/WordWrap.h"

namespace sv {
namespace {

using Kind = WordWrap::Kind;

// The end of the word that starts at `begin`, and its width.
size_t WordEnd(const std::vector<WordWrap::Piece>& pieces, size_t begin, float* width) {
  size_t end = begin;
  *width = 0;
  while (end < pieces.size() && pieces[end].kind == Kind::Word) *width += pieces[end++].width;
  return end;
}

}  // namespace

WordWrap::Result WordWrap::Lines(const std::vector<Piece>& pieces, float maxWidth) {
  Result result;
  Line line;
  size_t lastWordEnd = 0;  // where the line's last word ends, for a wrap before the next one
  bool hasWord = false;
  float x = 0;
  for (size_t i = 0; i < pieces.size();) {
    if (pieces[i].kind == Kind::Break) {
      line.end = i;
      result.lines.push_back(line);
      line = {++i, 0};
      hasWord = false;
      x = 0;
      continue;
    }
    if (pieces[i].kind == Kind::Blank) {
      x += pieces[i++].width;
      continue;
    }
    float width = 0;
    const size_t end = WordEnd(pieces, i, &width);
    const bool limited = maxWidth > 0;
    if (limited && hasWord && x + width > maxWidth) {
      line.end = lastWordEnd;
      result.lines.push_back(line);
      line = {i, 0};
      x = 0;
    }
    if (limited && width > maxWidth) result.overlong = true;
    hasWord = true;
    x += width;
    lastWordEnd = i = end;
  }
  line.end = pieces.size();
  result.lines.push_back(line);
  return result;
}

}  // namespace sv

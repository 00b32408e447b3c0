#pragma once
#include <cstddef>
#include <vector>

namespace sv {

// The one line-breaking rule of every text layout. Text comes as measured
// pieces: pieces of a word (consecutive ones make one word, so a word may
// change style midway), blanks and line breaks. A line ends at every break and,
// with maxWidth > 0, before a word that would pass maxWidth; the blanks at such
// a wrap are left out. A word wider than maxWidth is never cut: it keeps a line
// of its own and runs past the width (`overlong` tells the caller, which may
// shrink the text until it fits).
struct WordWrap {
  enum class Kind { Word, Blank, Break };
  struct Piece {
    Kind kind = Kind::Word;
    float width = 0;
  };
  struct Line {
    size_t begin = 0;  // the pieces [begin, end) of the line, breaks excluded
    size_t end = 0;
  };
  struct Result {
    std::vector<Line> lines;
    bool overlong = false;  // some word is wider than maxWidth
  };

  static Result Lines(const std::vector<Piece>& pieces, float maxWidth);
};

}  // namespace sv

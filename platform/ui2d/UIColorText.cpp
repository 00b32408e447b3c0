/*
 * Cuts text into coloured spans by keeping a stack of open colours; Strip joins the spans of the
 * same parse, so both agree on what is a code.
 */
#include "platform/ui2d/UIColorText.h"

namespace sv {
namespace {

// A code takes eight characters, bracket to bracket; if the six between do not parse as hex, it
// stays plain text.
bool ColorCodeAt(std::string_view text, size_t i, Color& color) {
  if (i + 8 > text.size() || text[i] != '[' || text[i + 7] != ']') return false;
  return Color::TryParseHex(text.substr(i + 1, 6), color);
}

bool CloseCodeAt(std::string_view text, size_t i) { return text.substr(i, 3) == "[-]"; }

}  // namespace

std::vector<UIColoredSpan> UIColorText::Parse(std::string_view text, const Color& base) {
  // The base colour is never popped, so the stack always has a top.
  std::vector<Color> stack{base};
  std::vector<UIColoredSpan> spans;
  std::string piece;
  auto flush = [&] {
    if (piece.empty()) return;
    // Pieces of equal colour merge, so an empty pair of codes does not split the text around it.
    if (!spans.empty() && spans.back().color == stack.back())
      spans.back().text += piece;
    else
      spans.push_back({piece, stack.back()});
    piece.clear();
  };
  for (size_t i = 0; i < text.size();) {
    Color code;
    if (ColorCodeAt(text, i, code)) {
      flush();
      stack.push_back(code);
      i += 8;
    } else if (CloseCodeAt(text, i) && stack.size() > 1) {
      flush();
      stack.pop_back();
      i += 3;
    } else {
      piece += text[i++];
    }
  }
  flush();
  return spans;
}

std::string UIColorText::Strip(std::string_view text) {
  std::string plain;
  for (const UIColoredSpan& span : Parse(text, Color::white())) plain += span.text;
  return plain;
}

}  // namespace sv

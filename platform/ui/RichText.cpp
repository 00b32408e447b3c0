/*
 * Splits marked-up text into styled runs, and counts or cuts it by visible characters. Parse,
 * VisibleLength and Prefix all rely on ReadTag to recognise a tag, so they agree on what is
 * markup; anything it rejects counts as plain text.
 */
#include "platform/ui/RichText.h"

#include <algorithm>

namespace sv {

size_t RichText::CodePointLength(unsigned char lead) {
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  // Other bytes, stray continuation bytes included, count as one, so the callers' loops always
  // advance.
  return 1;
}

RichText::Tag RichText::ReadTag(std::string_view at, size_t& length, Color& color) {
  const auto close = at.find('>');
  if (at.empty() || at.front() != '<' || close == std::string_view::npos) return Tag::None;
  const std::string_view body = at.substr(1, close - 1);
  // Set even if the body proves to be no tag, so it means something only when the result isn't
  // None.
  length = close + 1;
  if (body == "b") return Tag::BoldOn;
  if (body == "/b") return Tag::BoldOff;
  if (body == "/color") return Tag::ColorOff;
  constexpr std::string_view kColor = "color=";
  if (body.starts_with(kColor) && Color::TryParseHex(body.substr(kColor.size()), color)) {
    return Tag::ColorOn;
  }
  return Tag::None;
}

std::vector<TextRun> RichText::Parse(std::string_view text, bool rich, bool bold) {
  std::vector<TextRun> runs;
  std::vector<Color> colors;
  int boldDepth = bold ? 1 : 0;
  std::string current;
  auto flush = [&] {
    if (current.empty()) return;
    const bool tagged = !colors.empty();
    runs.push_back({std::move(current), boldDepth > 0, tagged, tagged ? colors.back() : Color()});
    current.clear();
  };
  for (size_t i = 0; i < text.size();) {
    size_t length = 0;
    Color tagColor;
    const Tag tag = rich ? ReadTag(text.substr(i), length, tagColor) : Tag::None;
    if (tag == Tag::None) {
      current += text[i++];
      continue;
    }
    // The text so far must be stored before the tag changes the style it is stored with.
    flush();
    i += length;
    if (tag == Tag::BoldOn) ++boldDepth;
    // Closing tags can't go below the starting depth, so text that began bold stays bold.
    if (tag == Tag::BoldOff) boldDepth = std::max(bold ? 1 : 0, boldDepth - 1);
    if (tag == Tag::ColorOn) colors.push_back(tagColor);
    if (tag == Tag::ColorOff && !colors.empty()) colors.pop_back();
  }
  flush();
  return runs;
}

int RichText::VisibleLength(std::string_view text, bool rich) {
  int count = 0;
  for (size_t i = 0; i < text.size();) {
    size_t length = 0;
    Color unused;
    if (rich && ReadTag(text.substr(i), length, unused) != Tag::None) {
      i += length;
      continue;
    }
    i += CodePointLength(static_cast<unsigned char>(text[i]));
    // Counts code points, not bytes.
    ++count;
  }
  return count;
}

std::string RichText::Prefix(std::string_view text, int count, bool rich) {
  int shown = 0;
  size_t i = 0;
  while (i < text.size()) {
    size_t length = 0;
    Color unused;
    if (rich && ReadTag(text.substr(i), length, unused) != Tag::None) {
      i += length;
      continue;
    }
    // Checked after the tags, so those right behind the last character are kept: two characters of
    // "<b>ab</b>c" give "<b>ab</b>". A negative count never matches and returns the whole text.
    if (shown == count) break;
    i += CodePointLength(static_cast<unsigned char>(text[i]));
    ++shown;
  }
  // A multi-byte character cut short at the end can carry i past the text, hence the min.
  return std::string(text.substr(0, std::min(i, text.size())));
}

}  // namespace sv

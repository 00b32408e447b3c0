#include "platform/ui2d/UIFont.h"

#include <unordered_map>

#include "platform/render/Font.h"

namespace sv {
namespace {

// Advances are read once at a large size and scaled, so layouts do not depend on the hinting
// of one small size.
constexpr int kReferenceSize = 64;

// How many bytes follow a UTF-8 lead byte; -1 for a byte that cannot lead.
int ContinuationBytes(unsigned char lead) {
  if (lead < 0x80) return 0;
  if ((lead >> 5) == 0x6) return 1;
  if ((lead >> 4) == 0xE) return 2;
  if ((lead >> 3) == 0x1E) return 3;
  return -1;
}

}  // namespace

char32_t UIFont::NextCodePoint(std::string_view s, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(i);
  const int extra = ContinuationBytes(lead);
  if (extra < 0 || i + extra >= s.size()) {
    ++i;
    return 0xFFFD;
  }
  char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  i += extra + 1;
  return cp;
}

float UIFont::Advance(std::string_view glyph) {
  static std::unordered_map<char32_t, float> advances;
  size_t at = 0;
  const char32_t cp = glyph.empty() ? U' ' : NextCodePoint(glyph, at);
  auto it = advances.find(cp);
  if (it != advances.end()) return it->second;
  const float value = float(Font::Width(glyph, kReferenceSize, false)) / kReferenceSize;
  advances.emplace(cp, value);
  return value;
}

float UIFont::Width(std::string_view utf8, float size) {
  float width = 0;
  for (size_t i = 0; i < utf8.size();) {
    const size_t begin = i;
    NextCodePoint(utf8, i);
    width += Advance(utf8.substr(begin, i - begin));
  }
  return width * size;
}

}  // namespace sv

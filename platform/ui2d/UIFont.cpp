#include "platform/ui2d/UIFont.h"

#include <SDL_ttf.h>

#include <unordered_map>

#include "platform/log/Debug.h"

namespace sv {
namespace {

constexpr int kReferenceSize = 64;
constexpr float kFallbackAdvance = 0.6f;
constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Opened once for the whole run; glyph advances are cached as they are first asked for.
struct Metrics {
  TTF_Font* font = nullptr;
  std::unordered_map<char32_t, float> advances;

  Metrics() {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
      Debug::LogWarning(std::string("UIFont: no font engine: ") + TTF_GetError());
      return;
    }
    font = TTF_OpenFont(kFontPath, kReferenceSize);
    if (!font)
      Debug::LogWarning(std::string("UIFont: cannot open ") + kFontPath);
    else
      TTF_SetFontHinting(font, TTF_HINTING_NONE);
  }
};

// How many bytes follow a UTF-8 lead byte; -1 for a byte that cannot lead.
int ContinuationBytes(unsigned char lead) {
  if (lead < 0x80) return 0;
  if ((lead >> 5) == 0x6) return 1;
  if ((lead >> 4) == 0xE) return 2;
  if ((lead >> 3) == 0x1E) return 3;
  return -1;
}

Metrics& Shared() {
  static Metrics metrics;
  return metrics;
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

float UIFont::Advance(char32_t codePoint) {
  Metrics& m = Shared();
  if (!m.font) return kFallbackAdvance;
  auto it = m.advances.find(codePoint);
  if (it != m.advances.end()) return it->second;
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  float value = kFallbackAdvance;
  if (TTF_GlyphMetrics32(m.font, static_cast<Uint32>(codePoint), &minX, &maxX, &minY, &maxY,
                         &advance) == 0) {
    value = float(advance) / kReferenceSize;
  }
  m.advances[codePoint] = value;
  return value;
}

float UIFont::Width(std::string_view utf8, float size) {
  float width = 0;
  for (size_t i = 0; i < utf8.size();) width += Advance(NextCodePoint(utf8, i));
  return width * size;
}

}  // namespace sv

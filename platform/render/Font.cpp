/*
 * Measures and rasterises single lines of text with SDL_ttf, keeping a bounded set of open font
 * sizes. LineHeight, Width and Render each ask Open for a face; Open starts the library through
 * Init when needed and looks in the shared cache before going to the disk. Without a face, the two
 * measuring calls estimate and Render returns an empty picture. CloseAll returns the shared state
 * to its beginning, so a later call can start the library again.
 */
#include "platform/render/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "platform/log/Debug.h"

namespace sv {
namespace {

// Open and the estimates clamp to the same range, so a size of 0 measures as 4 pixels.
constexpr int kMinPixels = 4;
constexpr int kMaxPixels = 512;
// Each open size holds a face and its glyph cache; sizes tried once (a best fit) make way.
constexpr size_t kOpenSizes = 24;

const char* const kRegular[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                "/usr/share/fonts/dejavu/DejaVuSans.ttf"};
const char* const kBold[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                             "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf"};

// Returns the first path that exists, or an empty string, which Init and Open take as not found.
template <size_t N>
std::string FindFile(const char* const (&paths)[N]) {
  for (const char* path : paths) {
    if (std::filesystem::exists(path)) return path;
  }
  return {};
}

struct OpenFont {
  TTF_Font* font = nullptr;
  // The value of Fonts::uses at the last request; the smallest one in the cache is evicted first.
  long lastUse = 0;
};

struct Fonts {
  bool triedInit = false;
  bool ready = false;
  long uses = 0;
  std::map<std::pair<int, bool>, OpenFont> open;
};

Fonts& State() {
  static Fonts fonts;
  return fonts;
}

bool Init() {
  Fonts& f = State();
  if (f.triedInit) return f.ready;
  // Set before the attempt, so a failed start is logged once and later calls go straight to the
  // estimate.
  f.triedInit = true;
  if (TTF_Init() != 0) {
    Debug::LogError(std::string("Font: SDL_ttf cannot start: ") + TTF_GetError());
  } else if (FindFile(kRegular).empty()) {
    Debug::LogError("Font: DejaVu Sans not found (install fonts-dejavu-core); text is estimated");
  } else {
    f.ready = true;
    // State() has built its static by now, and exit work runs in reverse order, so CloseAll still
    // finds the cache alive.
    std::atexit(Font::CloseAll);
  }
  return f.ready;
}

// The cache owns the returned face. A later Open may close it to make room, so callers use it at
// once and do not keep it.
TTF_Font* Open(int pixels, bool bold) {
  if (!Init()) return nullptr;
  // Clamping before the key is made lets all sizes beyond a limit share one entry.
  pixels = std::clamp(pixels, kMinPixels, kMaxPixels);
  Fonts& f = State();
  auto key = std::make_pair(pixels, bold);
  if (auto it = f.open.find(key); it != f.open.end()) {
    it->second.lastUse = ++f.uses;
    return it->second.font;
  }
  if (f.open.size() >= kOpenSizes) {
    auto oldest = std::min_element(f.open.begin(), f.open.end(), [](const auto& a, const auto& b) {
      return a.second.lastUse < b.second.lastUse;
    });
    // An entry may hold null from a failed open, and there is nothing to close then.
    if (oldest->second.font) TTF_CloseFont(oldest->second.font);
    f.open.erase(oldest);
  }
  std::string path = bold ? FindFile(kBold) : "";
  // A missing bold file falls back to the regular face rather than to an estimate.
  if (path.empty()) path = FindFile(kRegular);
  TTF_Font* font = TTF_OpenFont(path.c_str(), pixels);
  if (!font) Debug::LogError("Font: cannot open " + path + ": " + TTF_GetError());
  // A failed open is stored too, so the same size is not tried and logged at each call while its
  // entry lasts.
  f.open[key] = {font, ++f.uses};
  return font;
}

int CodePoints(std::string_view text) {
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped. "é" is the bytes C3 A9:
    // only C3 counts, which makes one character.
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

}  // namespace

bool Font::available() { return Init(); }

int Font::LineHeight(int pixels, bool bold) {
  if (TTF_Font* font = Open(pixels, bold)) return TTF_FontLineSkip(font);
  // The estimate for 20 pixels is 23.4, which rounds to 23.
  return static_cast<int>(std::clamp(pixels, kMinPixels, kMaxPixels) * 1.17f + 0.5f);
}

int Font::Width(std::string_view line, int pixels, bool bold) {
  if (line.empty()) return 0;
  int width = 0;
  if (TTF_Font* font = Open(pixels, bold)) {
    // The view need not end in a zero byte, so it is copied into a string for SDL_ttf. If
    // measuring fails, the estimate below answers.
    if (TTF_SizeUTF8(font, std::string(line).c_str(), &width, nullptr) == 0) return width;
  }
  // Each code point counts as 0.6 of the size: five characters at 20 pixels give 60.
  return static_cast<int>(CodePoints(line) * std::clamp(pixels, kMinPixels, kMaxPixels) * 0.6f);
}

Font::Coverage Font::Render(std::string_view line, int pixels, bool bold) {
  Coverage out;
  TTF_Font* font = Open(pixels, bold);
  if (!font || line.empty()) return out;
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, std::string(line).c_str(), {255, 255, 255, 255});
  if (!rendered) return out;
  // RGBA32 fixes the byte order in memory as R, G, B, A on any machine, so the loop below finds
  // alpha at byte 3 of each pixel.
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (!surface) return out;
  out.width = surface->w;
  out.height = surface->h;
  out.alpha.resize(static_cast<size_t>(out.width) * out.height);
  SDL_LockSurface(surface);
  // Rows are `pitch` bytes apart, which may be more than four bytes a pixel.
  const auto* bytes = static_cast<const uint8_t*>(surface->pixels);
  for (int y = 0; y < out.height; ++y) {
    const uint8_t* row = bytes + static_cast<size_t>(y) * surface->pitch;
    for (int x = 0; x < out.width; ++x) out.alpha[static_cast<size_t>(y) * out.width + x] = row[x * 4 + 3];
  }
  SDL_UnlockSurface(surface);
  SDL_FreeSurface(surface);
  return out;
}

void Font::CloseAll() {
  Fonts& f = State();
  for (auto& [key, open] : f.open) {
    if (open.font) TTF_CloseFont(open.font);
  }
  f.open.clear();
  if (f.ready) TTF_Quit();
  // Clearing both flags makes the next Init a fresh attempt.
  f.ready = false;
  f.triedInit = false;
}

}  // namespace sv

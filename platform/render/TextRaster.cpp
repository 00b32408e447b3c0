/*
 * Renders text blocks to textures and keeps them in a static map keyed by the arguments of the
 * request. Get() lays out and draws a block only when its key is new, and stamps it with the
 * current frame. Trim() advances that frame count and drops stale blocks once the map is over its
 * limit. Map entries do not move, so a returned reference holds until Trim() or Clear() erases its
 * own entry.
 */
#include "platform/render/TextRaster.h"

#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include "platform/render/Font.h"

namespace sv {
namespace {

constexpr size_t kKeep = 256;     // blocks kept before old ones are dropped
constexpr long kUnusedFrames = 30;

using Key = std::tuple<std::string, float, bool, float, float, int>;

struct Entry {
  TextRaster::Block block;
  long lastUse = 0;
};

struct Cache {
  std::map<Key, Entry> entries;
  long frame = 0;
};

Cache& C() {
  static Cache cache;
  return cache;
}

TexturePtr Draw(const TextLayout& layout, ScreenDraw::HAlign align) {
  const int width = static_cast<int>(std::ceil(layout.size.x));
  const int height = static_cast<int>(std::ceil(layout.size.y));
  if (width <= 0 || height <= 0) return nullptr;
  // The clear pixels are white as well, so filtering at a glyph's edge blends the alpha and leaves
  // the colour white.
  auto texture = std::make_shared<Texture>(width, height, Color32(255, 255, 255, 0));
  const Rect box(0, 0, static_cast<float>(width), static_cast<float>(height));
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    Font::Coverage glyphs = Font::Render(layout.lines[i].text, layout.pixels, layout.bold);
    const Vector2 topLeft = layout.LineTopLeft(i, box, align, ScreenDraw::VAlign::Top);
    const int left = static_cast<int>(std::lround(topLeft.x));
    const int top = static_cast<int>(std::lround(topLeft.y));
    for (int y = 0; y < glyphs.height; ++y) {
      for (int x = 0; x < glyphs.width; ++x) {
        const uint8_t a = glyphs.alpha[static_cast<size_t>(y) * glyphs.width + x];
        // Coverage rows run top-down; texture rows run bottom-up.
        if (a) texture->SetPixel(left + x, top - 1 - y, {255, 255, 255, a});
      }
    }
  }
  texture->SetName("text");
  return texture;
}

}  // namespace

const TextRaster::Block& TextRaster::Get(std::string_view text, float size, bool bold,
                                         float lineSpacing, float maxWidth,
                                         ScreenDraw::HAlign align) {
  Cache& c = C();
  Key key{std::string(text), size, bold, lineSpacing, maxWidth, static_cast<int>(align)};
  auto [it, made] = c.entries.try_emplace(std::move(key));
  Entry& entry = it->second;
  if (made) {
    entry.block.layout = TextLayout::Make(text, size, bold, lineSpacing, maxWidth);
    entry.block.texture = Draw(entry.block.layout, align);
  }
  entry.lastUse = c.frame;
  return entry.block;
}

void TextRaster::Trim() {
  Cache& c = C();
  ++c.frame;
  // Up to the limit nothing goes, however old. Above it, a block last used in frame 100 goes in
  // frame 131, while blocks in steady use stay even if they exceed the limit.
  if (c.entries.size() <= kKeep) return;
  std::erase_if(c.entries, [&](const auto& e) { return c.frame - e.second.lastUse > kUnusedFrames; });
}

void TextRaster::Clear() { C().entries.clear(); }

}  // namespace sv

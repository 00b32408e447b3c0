/*
 * Paints a picture for each described sprite and stores it with its description. Find adds a plain
 * one for an unknown name, so lookups through GetSprite and Picture can grow the atlas.
 */
#include "platform/ui2d/UIAtlas.h"

#include <algorithm>
#include <cmath>

namespace sv {
namespace {

constexpr int kMaxSide = 2048;

// Coverage of a pixel by a box with corners rounded to radius r, softened over one pixel.
float Coverage(int x, int y, int w, int h, float r) {
  const float px = x + 0.5f, py = y + 0.5f;
  // The nearest point of the box shrunk by r. With r = 8, pixel (0, 0) is about 10.6 from (8, 8),
  // so 2.6 outside and clear.
  const float cx = std::clamp(px, r, w - r), cy = std::clamp(py, r, h - r);
  const float outside = std::hypot(px - cx, py - cy) - r;
  return std::clamp(0.5f - outside, 0.0f, 1.0f);
}

TexturePtr Paint(const std::string& atlas, const UISpriteData& s) {
  auto picture = std::make_shared<Texture>(s.width, s.height, Color32(0, 0, 0, 0));
  picture->SetName(atlas + "/" + s.name);
  // The smallest border sets all four corners, so a single zero border makes them square.
  const int border = std::min({s.borderLeft, s.borderRight, s.borderTop, s.borderBottom});
  // At most half of either side, as std::clamp in Coverage needs its lower bound not above the
  // upper.
  const float radius = std::min({float(border), s.width * 0.5f, s.height * 0.5f});
  for (int y = 0; y < s.height; ++y) {
    for (int x = 0; x < s.width; ++x) {
      Color c = s.color;
      if (radius > 0) c.a *= Coverage(x, y, s.width, s.height, radius);
      picture->SetPixel(x, y, c);
    }
  }
  return picture;
}

}  // namespace

std::shared_ptr<UIAtlas> UIAtlas::Get(const std::string& name) {
  static std::map<std::string, std::shared_ptr<UIAtlas>, std::less<>> atlases;
  // The map is static, so an atlas lives on after its users let go of it.
  auto& slot = atlases[name];
  if (!slot) slot = std::make_shared<UIAtlas>(name);
  return slot;
}

void UIAtlas::Add(UISpriteData sprite) {
  sprite.width = std::clamp(sprite.width, 1, kMaxSide);
  sprite.height = std::clamp(sprite.height, 1, kMaxSide);
  auto picture = Paint(name_, sprite);
  // Copied first, because the right side of the assignment below is evaluated first and moves the
  // name away.
  std::string key = sprite.name;
  sprites_[std::move(key)] = {std::move(sprite), std::move(picture)};
}

const UIAtlas::Entry& UIAtlas::Find(std::string_view sprite) {
  auto it = sprites_.find(sprite);
  if (it != sprites_.end()) return it->second;
  UISpriteData plain;
  plain.name = std::string(sprite);
  Add(std::move(plain));
  return sprites_.find(sprite)->second;
}

}  // namespace sv

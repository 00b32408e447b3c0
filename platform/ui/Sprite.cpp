/*
 * Keeps one shared table of sprites by name. Named answers from it and fills a gap with a
 * generated white texture, a disc for "Circle" and a solid one otherwise, which later requests
 * share. Register replaces the entry, but sprites handed out earlier are copies and keep their old
 * texture, so registration belongs before first use.
 */
#include "platform/ui/Sprite.h"

#include <map>

#include "platform/render/GeneratedTextures.h"

namespace sv {
namespace {

constexpr int kGeneratedSize = 64;
constexpr Color32 kWhite{255, 255, 255, 255};

std::map<std::string, Sprite>& Registry() {
  static std::map<std::string, Sprite> sprites;
  return sprites;
}

TexturePtr Generate(const std::string& name) {
  TexturePtr texture = name == "Circle" ? GeneratedTextures::Disc("", kWhite, kWhite, kGeneratedSize)
                                        : GeneratedTextures::Solid(kWhite, kGeneratedSize);
  texture->SetName(name);
  return texture;
}

}  // namespace

Vector2 Sprite::size() const {
  if (!texture) return {};
  // uv is a fraction of the texture: a width of 0.5 on a 128-pixel texture gives 64.
  return {uv.width * static_cast<float>(texture->width()),
          uv.height * static_cast<float>(texture->height())};
}

Sprite Sprite::Named(const std::string& name) {
  auto& sprites = Registry();
  auto found = sprites.find(name);
  if (found == sprites.end()) found = sprites.emplace(name, Sprite{name, Generate(name)}).first;
  return found->second;
}

void Sprite::Register(const std::string& name, TexturePtr texture, Rect uv) {
  Registry()[name] = Sprite{name, std::move(texture), uv};
}

}  // namespace sv

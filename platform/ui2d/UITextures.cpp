/*
 * Loads pictures by resource path and falls back to a generated disc. Load() looks in its cache,
 * then tries the files, then generates; the result is kept, so later calls for the same path share
 * one texture.
 */
#include "platform/ui2d/UITextures.h"

#include <stb/stb_image.h>

#include <functional>
#include <map>

#include "platform/log/Debug.h"
#include "platform/math/Color.h"
#include "platform/render/GeneratedTextures.h"
#include "platform/resources/Resources.h"

namespace sv {
namespace {

TexturePtr Decode(const std::string& path, const std::string& file) {
  int w = 0, h = 0, channels = 0;
  // The last argument asks for four channels whatever the file holds, hence the four bytes per
  // pixel below.
  unsigned char* data = stbi_load(file.c_str(), &w, &h, &channels, 4);
  if (!data) {
    Debug::LogWarning("UITextures: cannot read " + file);
    return nullptr;
  }
  auto texture = std::make_shared<Texture>(w, h);
  texture->SetName(path);
  // Files run top row first; textures bottom row first.
  for (int y = 0; y < h; ++y) {
    const unsigned char* row = data + size_t(h - 1 - y) * w * 4;
    for (int x = 0; x < w; ++x) {
      texture->SetPixel(x, y, {row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]});
    }
  }
  stbi_image_free(data);
  return texture;
}

TexturePtr LoadFile(const std::string& path) {
  for (const char* ext : {".png", ".jpg"}) {
    auto file = Resources::Find(path + ext);
    if (!file) continue;
    // A file that cannot be decoded does not end the search; the next extension is tried.
    if (TexturePtr texture = Decode(path, file->string())) return texture;
  }
  return nullptr;
}

}  // namespace

TexturePtr UITextures::Generate(const std::string& path) {
  // The hue follows from the path, so it is stable within a run: a hash of 725 gives 5 degrees.
  const size_t hash = std::hash<std::string>{}(path);
  const Color disc = Color::HSVToRGB(float(hash % 360) / 360.0f, 0.45f, 0.8f);
  // Without a slash, npos + 1 wraps to 0 and the whole path becomes the label.
  const std::string label = path.substr(path.find_last_of('/') + 1);
  TexturePtr texture = GeneratedTextures::Disc(label, disc, Color32(255, 255, 255, 255));
  texture->SetName(path);
  return texture;
}

TexturePtr UITextures::Load(const std::string& path) {
  static std::map<std::string, TexturePtr> loaded;
  // A reference to the cache's own entry, null for a new path, so the assignments below fill the
  // cache.
  TexturePtr& slot = loaded[path];
  if (!slot) slot = LoadFile(path);
  if (!slot) slot = Generate(path);
  return slot;
}

}  // namespace sv

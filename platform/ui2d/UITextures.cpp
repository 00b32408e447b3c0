#include "platform/ui2d/UITextures.h"

#include <stb/stb_image.h>

#include <cmath>
#include <functional>
#include <map>

#include "platform/log/Debug.h"
#include "platform/math/Color.h"
#include "platform/resources/Resources.h"

namespace sv {
namespace {

constexpr int kGeneratedSize = 128;

std::shared_ptr<const UIBitmap> LoadFile(const std::string& path) {
  for (const char* ext : {".png", ".jpg"}) {
    auto file = Resources::Find(path + ext);
    if (!file) continue;
    int w = 0, h = 0, channels = 0;
    unsigned char* data = stbi_load(file->string().c_str(), &w, &h, &channels, 4);
    if (!data) {
      Debug::LogWarning("UITextures: cannot read " + file->string());
      continue;
    }
    auto bitmap = std::make_shared<UIBitmap>();
    bitmap->name = path;
    bitmap->width = w;
    bitmap->height = h;
    bitmap->pixels.resize(size_t(w) * h);
    for (size_t i = 0; i < bitmap->pixels.size(); ++i) {
      bitmap->pixels[i] = Color32(data[i * 4], data[i * 4 + 1], data[i * 4 + 2], data[i * 4 + 3]);
    }
    bitmap->revision = 1;
    stbi_image_free(data);
    return bitmap;
  }
  return nullptr;
}

}  // namespace

std::shared_ptr<const UIBitmap> UITextures::Generate(const std::string& path) {
  const size_t hash = std::hash<std::string>{}(path);
  const Color base = Color::HSVToRGB(float(hash % 360) / 360.0f, 0.45f, 0.8f);
  const Color disc = Color::Lerp(base, Color::white(), 0.5f);
  auto bitmap = std::make_shared<UIBitmap>();
  bitmap->name = path;
  bitmap->width = bitmap->height = kGeneratedSize;
  bitmap->pixels.resize(size_t(kGeneratedSize) * kGeneratedSize);
  const float centre = kGeneratedSize * 0.5f, radius = kGeneratedSize * 0.3f;
  for (int y = 0; y < kGeneratedSize; ++y) {
    for (int x = 0; x < kGeneratedSize; ++x) {
      const float d = std::hypot(x + 0.5f - centre, y + 0.5f - centre);
      bitmap->at(x, y) = d < radius ? disc : base;
    }
  }
  bitmap->revision = 1;
  return bitmap;
}

std::shared_ptr<const UIBitmap> UITextures::Load(const std::string& path) {
  static std::map<std::string, std::shared_ptr<const UIBitmap>> loaded;
  auto& slot = loaded[path];
  if (!slot) slot = LoadFile(path);
  if (!slot) slot = Generate(path);
  return slot;
}

}  // namespace sv

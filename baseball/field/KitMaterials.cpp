#include "baseball/field/KitMaterials.h"

#include <charconv>
#include <memory>
#include <string>

#include "platform/math/Color.h"
#include "platform/render/GeneratedTextures.h"

namespace baseball {

namespace {

using sv::Color;

// Per kit art id: the jersey, and the cap and helmet colour. Kits 0 and 1 are a match's home
// whites and road blues; 9 and 10 are the batting challenge's grey and blue.
struct Kit {
  Color jersey, trim;
};
const Kit kKits[KitMaterials::kKitCount] = {
    {{0.93f, 0.93f, 0.9f}, {0.1f, 0.14f, 0.36f}},  {{0.12f, 0.18f, 0.45f}, {0.9f, 0.9f, 0.88f}},
    {{0.75f, 0.12f, 0.12f}, {0.15f, 0.15f, 0.15f}}, {{0.1f, 0.42f, 0.2f}, {0.95f, 0.8f, 0.2f}},
    {{0.95f, 0.75f, 0.15f}, {0.1f, 0.1f, 0.1f}},   {{0.12f, 0.12f, 0.13f}, {0.8f, 0.1f, 0.1f}},
    {{0.95f, 0.5f, 0.12f}, {0.15f, 0.15f, 0.2f}},  {{0.42f, 0.18f, 0.6f}, {0.95f, 0.8f, 0.2f}},
    {{0.45f, 0.7f, 0.92f}, {0.1f, 0.2f, 0.45f}},   {{0.62f, 0.63f, 0.65f}, {0.12f, 0.2f, 0.5f}},
    {{0.15f, 0.35f, 0.8f}, {0.93f, 0.93f, 0.9f}},  {{0.45f, 0.1f, 0.15f}, {0.85f, 0.85f, 0.8f}},
};
const Color kBats[KitMaterials::kBatCount] = {
    {0.78f, 0.6f, 0.36f}, {0.8f, 0.64f, 0.4f},  {0.55f, 0.35f, 0.18f}, {0.15f, 0.12f, 0.1f},
    {0.85f, 0.8f, 0.7f},  {0.6f, 0.15f, 0.12f}, {0.2f, 0.25f, 0.5f},   {0.75f, 0.7f, 0.2f},
    {0.7f, 0.72f, 0.75f}, {0.1f, 0.35f, 0.2f},  {0.9f, 0.9f, 0.92f},   {0.85f, 0.55f, 0.2f},
};

sv::MaterialPtr Paint(const Color& color, std::string name) {
  auto material = std::make_shared<sv::Material>();
  material->color = color;
  material->name = std::move(name);
  return material;
}

// The kit's number on its back and front: the number in the trim colour on a clear ground.
sv::MaterialPtr Number(const Kit& kit, std::string name) {
  auto material = std::make_shared<sv::Material>("Transparent/Diffuse");
  material->mainTexture = sv::GeneratedTextures::Disc("7", sv::Color32(0, 0, 0, 0),
                                                      sv::Color32(kit.trim));
  material->name = std::move(name);
  return material;
}

// The art id after `prefix` in `path`, -1 when the path is not one of that prefix and a number.
int IdAfter(std::string_view path, std::string_view prefix) {
  if (!path.starts_with(prefix) || path.size() == prefix.size()) return -1;
  int id = -1;
  const char* end = path.data() + path.size();
  const auto [rest, error] = std::from_chars(path.data() + prefix.size(), end, id);
  return error == std::errc() && rest == end ? id : -1;
}

}  // namespace

sv::MaterialPtr KitMaterials::Load(std::string_view path) {
  const std::string name(path);
  if (const int id = IdAfter(path, "BatMat/bat"); id >= 0) {
    return id < kBatCount ? Paint(kBats[id], name) : nullptr;
  }
  for (std::string_view prefix : {"Uniform/uniform", "Helmet/helmet", "Cap/cap", "Num/num"}) {
    const int id = IdAfter(path, prefix);
    if (id < 0) continue;
    if (id >= kKitCount) return nullptr;
    const Kit& kit = kKits[id];
    if (prefix == "Uniform/uniform") return Paint(kit.jersey, name);
    if (prefix == "Num/num") return Number(kit, name);
    return Paint(kit.trim, name);
  }
  return nullptr;
}

}  // namespace baseball

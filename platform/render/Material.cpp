/*
 * Answers questions about a surface from its shader name and its named properties. Blending and
 * lighting are worked out from the name on each call, so SetShader() takes effect at once. Floats
 * and textures fall back on global tables shared by all materials, while colours do not.
 */
#include "platform/render/Material.h"

#include <utility>

namespace sv {
namespace {
// Matches case-sensitively and anywhere in the text.
bool Has(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

// Returns an empty value for a missing key, 0 for a float and null for a texture, and unlike
// operator[] adds nothing to the map.
template <class Map>
auto Lookup(const Map& map, const std::string& key) -> typename Map::mapped_type {
  auto it = map.find(key);
  return it == map.end() ? typename Map::mapped_type{} : it->second;
}

// Values every material reads where it sets none of its own.
std::map<std::string, float>& GlobalFloats() {
  // Being local to the function, the map is built on first use, so static initialisers elsewhere
  // can already set values.
  static std::map<std::string, float> values;
  return values;
}

std::map<std::string, TexturePtr>& GlobalTextures() {
  static std::map<std::string, TexturePtr> values;
  return values;
}
}  // namespace

Material::Material(std::string shader) : shader_(std::move(shader)) {}

BlendMode Material::blendMode() const {
  // Tested first because names can match twice: "Particles/Additive" must add, not blend by alpha.
  if (Has(shader_, "Additive")) return BlendMode::Additive;
  if (Has(shader_, "Transparent") || Has(shader_, "Fade") || Has(shader_, "Sprites") ||
      Has(shader_, "Particles")) {
    return BlendMode::Transparent;
  }
  return BlendMode::Opaque;
}

bool Material::lit() const {
  return !(Has(shader_, "Unlit") || Has(shader_, "Sprites") || Has(shader_, "Particles") ||
           Has(shader_, "UI"));
}

float Material::GetFloat(const std::string& property) const {
  // Presence decides, not the value, so a material's own 0 still hides the global one.
  return floats_.count(property) ? floats_.at(property) : GetGlobalFloat(property);
}

TexturePtr Material::GetTexture(const std::string& property) const {
  // The main texture is returned even when null, without asking the globals.
  return property == "_MainTex" ? mainTexture : GetGlobalTexture(property);
}

void Material::SetGlobalFloat(const std::string& property, float value) { GlobalFloats()[property] = value; }

float Material::GetGlobalFloat(const std::string& property) { return Lookup(GlobalFloats(), property); }

void Material::SetGlobalTexture(const std::string& property, TexturePtr texture) {
  GlobalTextures()[property] = std::move(texture);
}

TexturePtr Material::GetGlobalTexture(const std::string& property) {
  return Lookup(GlobalTextures(), property);
}

void Material::SetColor(const std::string& property, const Color& value) {
  // Writes the public field, so GetColor("_Color") and direct access agree.
  if (property == "_Color") color = value;
  else colors_[property] = value;
}

Color Material::GetColor(const std::string& property) const {
  return property == "_Color" ? color : Lookup(colors_, property);
}

// Looks only at what the material itself holds; a value set globally does not count.
bool Material::HasProperty(const std::string& property) const {
  return property == "_Color" || property == "_MainTex" || floats_.count(property) ||
         colors_.count(property);
}

}  // namespace sv

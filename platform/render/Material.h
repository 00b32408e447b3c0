#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/render/Texture.h"

namespace sv {

enum class BlendMode { Opaque, Transparent, Additive };

// How a surface looks: a colour, a main texture placed by offset and scale, named float,
// colour and texture properties, and the shader by name. The shader name decides blending and
// lighting: names with "Transparent", "Fade", "Sprites" or "Particles" blend by alpha,
// "Additive" adds, "Unlit", "Sprites", "Particles" and "UI" ignore the light. Materials are
// shared by every renderer that holds the same pointer; Renderer::material() makes a copy of
// its own.
class Material {
 public:
  explicit Material(std::string shader = "Standard");
  Material(const Material& other) = default;
  Material& operator=(const Material& other) = default;

  std::string name = "Material";
  Color color = Color::white();
  TexturePtr mainTexture;
  Vector2 mainTextureOffset{0.0f, 0.0f};
  Vector2 mainTextureScale{1.0f, 1.0f};
  // Drawing order among blended surfaces; 3000 and up is transparent, as the blend mode gives.
  int renderQueue() const { return blendMode() == BlendMode::Opaque ? 2000 : 3000; }

  const std::string& shader() const { return shader_; }
  void SetShader(std::string shader) { shader_ = std::move(shader); }
  BlendMode blendMode() const;
  bool lit() const;

  // "_Color" and "_MainTex" are the colour and the main texture; other names are kept as set.
  // A float or texture the material does not set reads the global value of that name; one
  // never set anywhere gives 0, clear or none.
  void SetFloat(const std::string& property, float value) { floats_[property] = value; }
  float GetFloat(const std::string& property) const;
  TexturePtr GetTexture(const std::string& property) const;

  // Values every material reads where it sets none of its own (a terrain's tiling, its bump
  // maps); they last until changed, across scene loads.
  static void SetGlobalFloat(const std::string& property, float value);
  static float GetGlobalFloat(const std::string& property);
  static void SetGlobalTexture(const std::string& property, TexturePtr texture);
  static TexturePtr GetGlobalTexture(const std::string& property);
  void SetColor(const std::string& property, const Color& value);
  Color GetColor(const std::string& property) const;
  bool HasProperty(const std::string& property) const;

 private:
  std::string shader_;
  std::map<std::string, float> floats_;
  std::map<std::string, Color> colors_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace sv

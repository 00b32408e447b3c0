#pragma once
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Color32.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace sv {

// Width and colour of a strip at its start (along = 0) and end (along = 1), times a tint.
struct RibbonStyle {
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor = Color::white();
  Color endColor = Color::white();
  Color tint = Color::white();
};

struct WorldVertex {
  Vector3 position;
  Vector2 uv;
  Color32 color;
};

// Unlit world-space triangles that a renderer builds for one camera each frame (particles,
// trails, lines, world text), drawn two-sided with the texture (white when none) and blend.
struct WorldGeometry {
  std::vector<WorldVertex> vertices;  // every three make a triangle
  TexturePtr texture;
  BlendMode blend = BlendMode::Transparent;

  // A quad from corners given around it, with the texture's uv rect laid over them.
  void Quad(const Vector3 corners[4], const Color& color, const Rect& uv = {0, 0, 1, 1});
  // A quad centred on `centre` spanning `right` and `up` (full widths).
  void Billboard(const Vector3& centre, const Vector3& right, const Vector3& up,
                 const Color& color, const Rect& uv = {0, 0, 1, 1});
  // A strip through the points that turns its face to `eye`; `along` places each point
  // between the style's start and end.
  void Ribbon(const std::vector<Vector3>& points, const std::vector<float>& along,
              const RibbonStyle& style, const Vector3& eye);
};

}  // namespace sv

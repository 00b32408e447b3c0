/*
 * Shows a cached text raster in the world as one textured quad. size() scales the raster's pixel
 * layout to world units, Corners() shifts that block by the anchor, and both drawing and bounds
 * put the same corners through the transform.
 */
#include "platform/render/TextMesh.h"

#include "platform/core/Transform.h"
#include "platform/render/TextRaster.h"

namespace sv {
namespace {
// Rasters are made at this many pixels a line whatever the world size, which keeps them sharp
// at the distances world text is read from.
constexpr float kRasterPixels = 48.0f;

const TextRaster::Block& Raster(const TextMesh& t) {
  return TextRaster::Get(t.text, kRasterPixels, t.bold, t.lineSpacing, 0.0f, t.alignment);
}
}  // namespace

Vector2 TextMesh::size() const {
  if (text.empty()) return {0.0f, 0.0f};
  const TextRaster::Block& block = Raster(*this);
  const float lineHeight = characterSize * static_cast<float>(fontSize > 0 ? fontSize : 10) / 10.0f;
  // Dividing by lineSpacing gives back the font's own line height, so spacing moves the lines
  // apart without resizing the glyphs. With fontSize 20, characterSize 1 and a 60-pixel line, a
  // line is 2 units tall and a pixel 2 / 60.
  const float unitsPerPixel = lineHeight / (block.layout.lineStep / lineSpacing);
  return block.layout.size * unitsPerPixel;
}

void TextMesh::Corners(Vector3 corners[4]) const {
  const Vector2 s = size();
  float left = 0.0f;
  if (anchorX == ScreenDraw::HAlign::Center) left = -s.x * 0.5f;
  if (anchorX == ScreenDraw::HAlign::Right) left = -s.x;
  float bottom = -s.y;
  if (anchorY == ScreenDraw::VAlign::Middle) bottom = -s.y * 0.5f;
  if (anchorY == ScreenDraw::VAlign::Bottom) bottom = 0.0f;
  corners[0] = {left, bottom, 0};
  corners[1] = {left + s.x, bottom, 0};
  corners[2] = {left + s.x, bottom + s.y, 0};
  corners[3] = {left, bottom + s.y, 0};
}

void TextMesh::BuildGeometry(const Camera& camera, WorldGeometry& out) const {
  const TextRaster::Block& block = Raster(*this);
  if (!block.texture) return;
  Vector3 corners[4];
  Corners(corners);
  for (Vector3& c : corners) c = transform()->TransformPoint(c);
  out.texture = block.texture;
  out.Quad(corners, color * tint());
}

Bounds TextMesh::bounds() const {
  Vector3 corners[4];
  Corners(corners);
  // Starts as a point at a corner; starting from an empty box at zero would pull the world's
  // origin into the bounds.
  Bounds b(transform()->TransformPoint(corners[0]), Vector3::zero());
  for (const Vector3& c : corners) b.Encapsulate(transform()->TransformPoint(c));
  return b;
}

}  // namespace sv

#pragma once
#include <string>

#include "platform/math/Color.h"
#include "platform/render/Renderer.h"
#include "platform/render/ScreenDraw.h"

namespace sv {

// Text standing in the world on its object's x-y plane, read from the -z side (the side a
// camera looking along +z sees). One line is characterSize x fontSize / 10 world units tall
// (font size 0 reads as 10); the anchor says which point of the text block sits at the object.
class TextMesh : public Renderer {
 public:
  static constexpr std::string_view kClassName = "TextMesh";
  std::string text;
  int fontSize = 0;
  float characterSize = 1.0f;
  float lineSpacing = 1.0f;
  bool bold = false;
  Color color = Color::white();
  ScreenDraw::HAlign alignment = ScreenDraw::HAlign::Left;  // of the lines within the block
  ScreenDraw::HAlign anchorX = ScreenDraw::HAlign::Left;
  ScreenDraw::VAlign anchorY = ScreenDraw::VAlign::Top;

  std::string LabelText() const override { return text; }
  // The block's width and height in world units (before the object's scale).
  Vector2 size() const;

  void BuildGeometry(const Camera& camera, WorldGeometry& out) const override;
  Bounds bounds() const override;

 private:
  // The block's corners in the object's space, bottom-left first, anticlockwise.
  void Corners(Vector3 corners[4]) const;
};

}  // namespace sv

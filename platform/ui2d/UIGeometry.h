#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/render/Texture.h"

namespace sv {

// A quad in a widget's local space: corners bottom-left, top-left, top-right, bottom-right, with
// texture coordinates (0, 0) at the texture's bottom-left. Its colour multiplies the widget's.
struct UIQuad {
  std::array<Vector2, 4> corners;
  std::array<Vector2, 4> uv;
  Color color = Color::white();

  // An upright quad over `area` showing the part `uvArea` of the texture.
  static UIQuad Of(const Rect& area, const Rect& uvArea = {0, 0, 1, 1});
};

// One line piece of one colour: its top-left corner and font size in local units.
struct UITextRun {
  std::string text;
  Vector2 origin;
  float size = 0;
  float width = 0;
  Color color = Color::white();
};

// What a widget draws, in its own local space, independent of its colour and alpha (those are
// applied when drawing, so fading never rebuilds it). Quads without a texture are plain colour.
struct UIGeometry {
  TexturePtr texture;
  std::vector<UIQuad> quads;
  std::vector<UITextRun> texts;

  void Clear() {
    texture.reset();
    quads.clear();
    texts.clear();
  }
};

}  // namespace sv

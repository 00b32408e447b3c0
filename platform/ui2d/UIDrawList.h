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

class UIRoot;
class UIWidget;

// One thing to draw, in screen pixels from the bottom-left corner: a quad (plain colour, or
// textured) or a run of text whose top-left corner is corners[1]. The colour is
// final (widget colour, alpha of everything above). A clipped command shows only inside `clip`.
struct UIDrawCommand {
  enum class Kind { Quad, Text };

  Kind kind = Kind::Quad;
  // Bottom-left, top-left, top-right, bottom-right.
  std::array<Vector2, 4> corners;
  std::array<Vector2, 4> uv;
  TexturePtr texture;
  Color color;
  std::string text;
  float pixelSize = 0;
  bool clipped = false;
  Rect clip;
  const UIWidget* widget = nullptr;
};

// Everything a root shows this frame, in drawing order. Widgets that are fully transparent,
// off the screen or outside their panels' clip rectangles are left out.
class UIDrawList {
 public:
  static UIDrawList Build(UIRoot& root);
  // Hands the commands to the drawing room's screen-space list.
  void Submit() const;

  const std::vector<UIDrawCommand>& commands() const { return commands_; }

 private:
  std::vector<UIDrawCommand> commands_;
};

}  // namespace sv

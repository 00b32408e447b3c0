#pragma once
#include <string_view>

#include "platform/render/ScreenDraw.h"
#include "platform/render/TextLayout.h"
#include "platform/render/Texture.h"

namespace sv {

// Text drawn into white textures whose alpha is the glyph coverage, so one texture serves any
// colour. Recently used blocks are kept so that text redrawn every frame is rendered once.
class TextRaster {
 public:
  struct Block {
    TexturePtr texture;  // null for empty text
    TextLayout layout;
  };

  // The lines of `text` at `size` pixels, aligned within the block by `align`.
  static const Block& Get(std::string_view text, float size, bool bold, float lineSpacing,
                          float maxWidth, ScreenDraw::HAlign align);
  // Drops blocks unused for a while; called once a frame by whoever draws text.
  static void Trim();
  static void Clear();
};

}  // namespace sv

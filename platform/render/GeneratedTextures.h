#pragma once
#include <string_view>

#include "platform/math/Color32.h"
#include "platform/render/Texture.h"

namespace sv {

// Pictures made in code where the game would show an image: plain colours, gradients,
// stripes, a number or a letter on a disc, and the soft dot particles use. Each call makes a
// new texture.
class GeneratedTextures {
 public:
  static TexturePtr Solid(Color32 color, int size = 4);
  // From `from` at the bottom (or left) to `to` at the top (or right).
  static TexturePtr Gradient(Color32 from, Color32 to, bool horizontal = false, int size = 64);
  // `count` bands alternating a, b; vertical bands run up the texture.
  static TexturePtr Stripes(Color32 a, Color32 b, int count, bool vertical = false, int size = 64);
  // A round disc of `disc` on a clear ground with the label centred on it in `ink`.
  static TexturePtr Disc(std::string_view label, Color32 disc, Color32 ink, int size = 128);
  // Writes the label centred on the texture in `ink`, scaled down to fit `fit` pixels across.
  static void Print(Texture& texture, std::string_view label, Color32 ink, float fit);
  // White, fully opaque at the centre and fading to clear at the rim.
  static TexturePtr SoftDot(int size = 32);
};

}  // namespace sv

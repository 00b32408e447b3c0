#pragma once
#include <string>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/render/Texture.h"

namespace sv {

// A picture by name: a texture and the part of it (in texture coordinates) to show.
struct Sprite {
  std::string name;
  TexturePtr texture;
  Rect uv{0.0f, 0.0f, 1.0f, 1.0f};

  // Its size in pixels, the native size of an image showing it.
  Vector2 size() const;

  // A registered sprite, or one generated for the name: "Circle" is a white disc, any other
  // name a white square, so a scene can name pictures whose art is not part of the program.
  static Sprite Named(const std::string& name);
  static void Register(const std::string& name, TexturePtr texture,
                       Rect uv = {0.0f, 0.0f, 1.0f, 1.0f});
};

}  // namespace sv

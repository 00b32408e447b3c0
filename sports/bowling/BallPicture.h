#pragma once
#include "platform/render/Texture.h"

namespace bowling {

// A picture of a bowling ball for the menu: a lit sphere wrapped in the ball's surface picture
// (the same one the lane's ball wears), round on a clear ground.
class BallPicture {
 public:
  static sv::TexturePtr Of(const sv::Texture& surface, int size = 128);
};

}  // namespace bowling

#pragma once
#include "platform/render/Texture.h"

namespace sv {

// A texture a camera draws into (Camera::targetTexture) and that materials and the UI can show.
// Its picture lives on the GPU only; without a drawing backend it stays black.
class RenderTexture : public Texture {
 public:
  RenderTexture(int width, int height) : Texture(width, height, {0, 0, 0, 255}) {}
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace sv

#pragma once
#include <epoxy/gl.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

#include "platform/render/GLTarget.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"

namespace sv {

// GPU copies of textures, uploaded on first use and again when their version moves on, and
// the framebuffers of render textures. Copies whose texture is gone are freed by Sweep().
class GLTextureCache {
 public:
  GLTextureCache();
  ~GLTextureCache();
  GLTextureCache(const GLTextureCache&) = delete;
  GLTextureCache& operator=(const GLTextureCache&) = delete;

  // The GL texture to sample for `texture`: plain white for none.
  GLuint Get(const TexturePtr& texture);
  // Whether sampling `texture` over the `uv` rect, shown on `pixels` of screen, gives plain
  // opaque white everywhere, so that what it tints can be drawn without the texture fetch:
  // every texel the filter reaches is white, and the texels show no smaller than they are
  // (else the mip levels average in texels from around the rect).
  bool WhiteOver(const TexturePtr& texture, const Rect& uv, const Vector2& pixels);
  // What a camera draws into for this render texture, sized to it.
  GLTarget& Target(const std::shared_ptr<RenderTexture>& texture);
  void Sweep();

 private:
  struct Upload {
    std::weak_ptr<Texture> owner;
    GLuint name = 0;
    uint64_t version = 0;
    // Texels that are not opaque white in the rectangle from (0, 0) up to each corner, with a
    // zero row and column in front; empty for textures too big to be worth it.
    std::vector<uint32_t> notWhite;
  };
  struct RenderTarget {
    std::weak_ptr<Texture> owner;
    std::unique_ptr<GLTarget> target;
  };
  GLuint Load(const Texture& texture, GLuint name);

  GLuint white_ = 0;
  std::unordered_map<uint64_t, Upload> uploads_;
  std::unordered_map<uint64_t, RenderTarget> targets_;
};

}  // namespace sv

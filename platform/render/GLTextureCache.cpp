#include "platform/render/GLTextureCache.h"

namespace sv {

GLTextureCache::GLTextureCache() { white_ = Load(Texture(1, 1), 0); }

GLTextureCache::~GLTextureCache() {
  glDeleteTextures(1, &white_);
  for (auto& [id, upload] : uploads_) glDeleteTextures(1, &upload.name);
}

GLuint GLTextureCache::Load(const Texture& texture, GLuint name) {
  if (!name) glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  // Rows of four-byte pixels need no padding, but one-byte alignment keeps odd widths safe.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA,
               GL_UNSIGNED_BYTE, texture.pixels().data());
  const bool smooth = texture.filterMode == TextureFilter::Bilinear;
  if (smooth) glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
  const GLint wrap = texture.wrapMode == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  return name;
}

GLuint GLTextureCache::Get(const TexturePtr& texture) {
  if (!texture) return white_;
  if (auto target = std::dynamic_pointer_cast<RenderTexture>(texture)) {
    return Target(target).colorTexture();
  }
  Upload& upload = uploads_[texture->id()];
  if (upload.version != texture->version()) {
    upload.owner = texture;
    upload.name = Load(*texture, upload.name);
    upload.version = texture->version();
  }
  return upload.name;
}

GLTarget& GLTextureCache::Target(const std::shared_ptr<RenderTexture>& texture) {
  RenderTarget& entry = targets_[texture->id()];
  if (!entry.target) {
    entry.owner = texture;
    entry.target = std::make_unique<GLTarget>();
  }
  entry.target->Resize(texture->width(), texture->height());
  return *entry.target;
}

void GLTextureCache::Sweep() {
  std::erase_if(uploads_, [](const auto& e) {
    if (!e.second.owner.expired()) return false;
    glDeleteTextures(1, &e.second.name);
    return true;
  });
  std::erase_if(targets_, [](auto& e) { return e.second.owner.expired(); });
}

}  // namespace sv

#pragma once
#include <epoxy/gl.h>

namespace sv {

// An offscreen framebuffer: a colour texture and a depth buffer of one size.
class GLTarget {
 public:
  GLTarget() = default;
  ~GLTarget();
  GLTarget(const GLTarget&) = delete;
  GLTarget& operator=(const GLTarget&) = delete;

  // Makes (or remakes) the buffers when the size differs; false when the driver refuses.
  bool Resize(int width, int height);
  void Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }
  GLuint framebuffer() const { return framebuffer_; }
  GLuint colorTexture() const { return color_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  void Release();

  GLuint framebuffer_ = 0;
  GLuint color_ = 0;
  GLuint depth_ = 0;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace sv

/*
 * Owns the GL objects of one offscreen framebuffer and rebuilds them as a set, so the texture, the
 * renderbuffer and the recorded size change together. A resize frees the old set first and then
 * allocates the new one. A zero framebuffer_ marks the target as empty, both before the first
 * Resize() and after a failed one.
 */
#include "platform/render/GLTarget.h"

#include "platform/log/Debug.h"

namespace sv {

GLTarget::~GLTarget() { Release(); }

void GLTarget::Release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (color_) glDeleteTextures(1, &color_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  framebuffer_ = color_ = depth_ = 0;
  width_ = height_ = 0;
}

bool GLTarget::Resize(int width, int height) {
  // Testing framebuffer_ as well as the size makes a call after a failure try again, even with the
  // same numbers.
  if (framebuffer_ && width == width_ && height == height_) return true;
  Release();
  width_ = width;
  height_ = height;
  glGenTextures(1, &color_);
  glBindTexture(GL_TEXTURE_2D, color_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  glGenFramebuffers(1, &framebuffer_);
  // The new framebuffer stays bound on success, while the early return above leaves the binding
  // alone, so callers use Bind() before drawing.
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (!complete) {
    Debug::LogError("GLTarget: framebuffer of " + std::to_string(width) + "x" +
                    std::to_string(height) + " is incomplete");
    Release();
  }
  return complete;
}

}  // namespace sv

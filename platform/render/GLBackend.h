#pragma once
#include <vector>

#include "platform/math/Color32.h"
#include "platform/render/GLMeshCache.h"
#include "platform/render/GLSceneRenderer.h"
#include "platform/render/GLScreenRenderer.h"
#include "platform/render/GLTarget.h"
#include "platform/render/GLTextureCache.h"
#include "platform/render/RenderBackend.h"

namespace sv {

// The OpenGL 3.3 backend. Each frame goes into an offscreen framebuffer of the screen's size:
// cameras by depth (render-texture cameras first), then the screen-space commands. The window
// copies that framebuffer to itself, and screenshots read it. Needs a current GL context for
// its whole life; it is the current backend while it lives.
class GLBackend : public RenderBackend {
 public:
  GLBackend();
  ~GLBackend() override;

  void DrawFrame(RenderSystem& scene) override;
  // Copies the last frame onto the default framebuffer of the given size.
  void Present(int width, int height);
  int width() const override { return frame_.width(); }
  int height() const override { return frame_.height(); }
  std::vector<Color32> ReadPixels() override;
  const Stats& stats() const override { return stats_; }

 private:
  Stats stats_;
  GLTextureCache textures_;
  GLMeshCache meshes_;
  GLTarget frame_;
  GLSceneRenderer scene_;
  GLScreenRenderer screen_;
  long frames_ = 0;
};

}  // namespace sv

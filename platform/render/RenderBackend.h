#pragma once

namespace sv {

class RenderSystem;

// What turns a frame into pixels. Headless runs have none (the null backend): the scene and
// its camera maths run the same and nothing is drawn. The window's GL backend sets itself here
// while it is open.
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  // The cameras by depth with their renderers, then the screen-space commands of this frame.
  virtual void DrawFrame(RenderSystem& scene) = 0;

  static RenderBackend* Current();
  static void SetCurrent(RenderBackend* backend);
};

}  // namespace sv

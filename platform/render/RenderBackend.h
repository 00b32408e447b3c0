#pragma once
#include <vector>

#include "platform/math/Color32.h"

namespace sv {

class RenderSystem;

// What turns a frame into pixels. Headless runs have none (the null backend): the scene and
// its camera maths run the same and nothing is drawn. The window's GL backend sets itself here
// while it is open.
class RenderBackend {
 public:
  // What the last frame cost the driver: every draw call, the triangles of the world's
  // meshes, and how many screen-space shapes were drawn through the texture path (plain and
  // rounded boxes need no texture fetch).
  struct Stats {
    int drawCalls = 0;
    long meshTriangles = 0;
    int sampledShapes = 0;
  };

  virtual ~RenderBackend() = default;
  // The cameras by depth with their renderers, then the screen-space commands of this frame.
  virtual void DrawFrame(RenderSystem& scene) = 0;
  // The frame drawn last, rows from the bottom up, `width` by `height`.
  virtual std::vector<Color32> ReadPixels() = 0;
  virtual int width() const = 0;
  virtual int height() const = 0;
  virtual const Stats& stats() const = 0;

  static RenderBackend* Current();
  static void SetCurrent(RenderBackend* backend);

  // A window that draws only some frames leaves its backend standing by between them. A frame
  // someone asks for (to read it once drawn) is drawn on it all the same: Request() makes the
  // standby current until that frame is drawn.
  static void SetStandby(RenderBackend* backend);
  static void Request();
  // A frame was asked for and is not drawn yet.
  static bool requested();
};

}  // namespace sv

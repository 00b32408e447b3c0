#pragma once
#include <optional>
#include <vector>

#include "platform/render/GLProgram.h"
#include "platform/render/GLStream.h"
#include "platform/render/GLTextureCache.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/ScreenDraw.h"

namespace sv {

// Draws the screen-space commands over the scene, batching neighbours that share a texture
// (or have none) and a clip into one draw. Untextured shapes go through a program without a
// texture fetch.
class GLScreenRenderer {
 public:
  GLScreenRenderer(GLTextureCache& textures, RenderBackend::Stats& stats);

  void Draw(const std::vector<const ScreenDraw::Command*>& commands, int width, int height);

 private:
  struct Vertex {
    float position[2];
    float uv[2];
    uint8_t color[4];
    float shape[4];  // position from the box centre, half size
    float radius;
  };
  struct Box {
    Rect rect;
    Rect uv;
    Color color;
    float radius = 0;
    float angle = 0;
    Vector2 pivot;
  };

  void Add(const ScreenDraw::Command& command);
  void AddBox(const Box& box);
  void AddText(const ScreenDraw::Command& command);
  void AddTriangles(const ScreenDraw::Command& command);
  // Starts a new batch when the texture or the clip changes.
  void Use(const TexturePtr& texture, const std::optional<Rect>& clip);
  GLProgram& ProgramFor(GLuint texture) { return texture ? textured_ : plain_; }
  void Flush();

  GLTextureCache& textures_;
  RenderBackend::Stats& stats_;
  GLProgram plain_;
  GLProgram textured_;
  GLStream stream_;
  std::vector<Vertex> batch_;
  GLuint batchTexture_ = 0;  // 0 for untextured shapes
  std::optional<Rect> batchClip_;
};

}  // namespace sv

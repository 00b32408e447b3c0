#pragma once
#include <vector>

#include "platform/math/Matrix4x4.h"
#include "platform/render/GLMeshCache.h"
#include "platform/render/GLProgram.h"
#include "platform/render/GLStream.h"
#include "platform/render/GLTarget.h"
#include "platform/render/GLTextureCache.h"
#include "platform/render/Material.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/WorldGeometry.h"

namespace sv {

class Camera;
class Renderer;
class RenderSystem;

// Draws what one camera sees into a target: clear, opaque meshes in registration order, then
// blended meshes and per-camera geometry from the farthest to the nearest.
class GLSceneRenderer {
 public:
  GLSceneRenderer(GLTextureCache& textures, GLMeshCache& meshes, RenderBackend::Stats& stats);

  void DrawCamera(const Camera& camera, RenderSystem& scene, GLTarget& target);

 private:
  struct Blended {
    float distance = 0;
    MeshPtr mesh;
    int part = 0;
    const Material* material = nullptr;
    Matrix4x4 model;
    WorldGeometry geometry;  // used when there is no mesh
  };

  void Clear(const Camera& camera);
  void SetView(const Camera& camera, const RenderSystem& scene);
  // Opaque parts are drawn at once; blended ones are queued.
  void Collect(const Camera& camera, const Renderer& renderer, std::vector<Blended>& queue);
  void DrawPart(const MeshPtr& mesh, int part, const Material& material, const Matrix4x4& model);
  void DrawGeometry(const WorldGeometry& geometry);
  void SetMaterial(const Material& material);
  static void SetBlend(BlendMode mode);

  GLTextureCache& textures_;
  GLMeshCache& meshes_;
  RenderBackend::Stats& stats_;
  GLProgram program_;
  GLStream stream_;
  Material fallback_;
};

}  // namespace sv

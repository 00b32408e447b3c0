#pragma once
#include <map>
#include <tuple>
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

// Draws what one camera sees into a target: clear, opaque meshes, then blended meshes and
// per-camera geometry from the farthest to the nearest. Copies of one mesh part that look the
// same but for their colour (the parts of the figures, the seats of a stand) are drawn as
// instances of one call: opaque ones wherever they are in the scene (the depth test orders
// them), blended ones when they are neighbours in distance order.
class GLSceneRenderer {
 public:
  GLSceneRenderer(GLTextureCache& textures, GLMeshCache& meshes, RenderBackend::Stats& stats);
  ~GLSceneRenderer();
  GLSceneRenderer(const GLSceneRenderer&) = delete;
  GLSceneRenderer& operator=(const GLSceneRenderer&) = delete;

  void DrawCamera(const Camera& camera, RenderSystem& scene, GLTarget& target);

 private:
  // One copy's record in the instance buffer: its model and normal matrices by columns and its
  // material's colour.
  struct Instance {
    float model[16];
    float normal[9];
    float color[4];
  };
  // What a copy draws: a mesh part in a material (whose texture, tiling, lighting and blending
  // stand for every copy of the batch), turned over when its placement mirrors.
  struct Look {
    MeshPtr mesh;
    int part = 0;
    const Material* material = nullptr;
    bool mirrored = false;
  };
  // Copies of one look drawn in one call.
  struct Batch {
    Look look;
    std::vector<Instance> instances;
    GLint first = 0;  // where its instances start in the instance buffer
  };
  // A blended copy, or (without a mesh) geometry built for the camera.
  struct Blended {
    float distance = 0;
    Batch batch;
    WorldGeometry geometry;
  };
  // Looks with equal keys draw alike.
  using Key =
      std::tuple<uint64_t, int, const Texture*, float, float, float, float, bool, bool, BlendMode>;

  void Clear(const Camera& camera);
  void SetView(const Camera& camera, const RenderSystem& scene);
  // Opaque parts join their batch; blended ones are queued.
  void Collect(const Camera& camera, const Renderer& renderer);
  void AddOpaque(const Look& look, const Instance& instance);
  // Sorts the blended queue far to near and folds neighbours of one look into one batch.
  void SortBlended();
  void Upload();
  void DrawBatch(const Batch& batch);
  void DrawGeometry(const WorldGeometry& geometry);
  GLProgram& Use(bool textured);
  static Key KeyOf(const Look& look);
  static Instance Place(const Matrix4x4& model);
  static void SetBlend(BlendMode mode);

  GLTextureCache& textures_;
  GLMeshCache& meshes_;
  RenderBackend::Stats& stats_;
  GLProgram plain_;
  GLProgram textured_;
  GLStream stream_;
  GLuint instanceBuffer_ = 0;
  Matrix4x4 viewProjection_;
  Material fallback_;
  std::vector<Batch> opaque_;
  std::map<Key, size_t> opaqueByKey_;
  std::vector<Blended> blended_;
  std::vector<Instance> uploaded_;
};

}  // namespace sv

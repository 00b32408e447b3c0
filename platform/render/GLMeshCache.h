#pragma once
#include <epoxy/gl.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/Mesh.h"

namespace sv {

// GPU copies of meshes (one vertex array each, sub-meshes as ranges of one index buffer),
// uploaded on first use and again when the mesh's version moves on.
class GLMeshCache {
 public:
  struct Part {
    GLsizei first = 0;  // index offset
    GLsizei count = 0;
  };
  struct Uploaded {
    std::weak_ptr<Mesh> owner;
    GLuint vao = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    uint64_t version = 0;
    std::vector<Part> parts;
  };

  GLMeshCache() = default;
  ~GLMeshCache();
  GLMeshCache(const GLMeshCache&) = delete;
  GLMeshCache& operator=(const GLMeshCache&) = delete;

  const Uploaded& Get(const MeshPtr& mesh);
  void Sweep();

 private:
  static void Load(const Mesh& mesh, Uploaded& into);
  static void Free(Uploaded& uploaded);

  std::unordered_map<uint64_t, Uploaded> meshes_;
};

}  // namespace sv

/*
 * Keeps one GPU copy per mesh and refreshes it when the mesh changes. Get compares the stored
 * version with the mesh's and calls Load on a difference; Load interleaves the vertex data and
 * joins the sub-meshes into one index buffer. Entries hold only a weak reference, so the cache
 * does not keep meshes alive, and Sweep frees the copies whose mesh is gone. Loading, sweeping and
 * destruction all make GL calls and need the context current.
 */
#include "platform/render/GLMeshCache.h"

#include <cstddef>

namespace sv {
namespace {

// One vertex as the GPU reads it, 36 bytes. Load describes these fields to OpenGL by offset, so a
// change here needs a matching Attribute call.
struct PackedVertex {
  float position[3];
  float normal[3];
  float uv[2];
  uint8_t color[4];
};

// Records the layout in the bound vertex array, together with the buffer bound to GL_ARRAY_BUFFER,
// so both must be bound first. The indices must match the shader's inputs.
void Attribute(GLuint index, GLint size, GLenum type, bool normalized, size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, size, type, normalized ? GL_TRUE : GL_FALSE, sizeof(PackedVertex),
                        reinterpret_cast<const void*>(offset));
}

}  // namespace

GLMeshCache::~GLMeshCache() {
  for (auto& [id, uploaded] : meshes_) Free(uploaded);
}

void GLMeshCache::Free(Uploaded& uploaded) {
  glDeleteVertexArrays(1, &uploaded.vao);
  glDeleteBuffers(1, &uploaded.vertices);
  glDeleteBuffers(1, &uploaded.indices);
}

void GLMeshCache::Load(const Mesh& mesh, Uploaded& into) {
  // The objects and the layout are made once; a later upload only replaces the buffers' contents.
  if (!into.vao) {
    glGenVertexArrays(1, &into.vao);
    glGenBuffers(1, &into.vertices);
    glGenBuffers(1, &into.indices);
    glBindVertexArray(into.vao);
    glBindBuffer(GL_ARRAY_BUFFER, into.vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, into.indices);
    Attribute(0, 3, GL_FLOAT, false, offsetof(PackedVertex, position));
    Attribute(1, 3, GL_FLOAT, false, offsetof(PackedVertex, normal));
    Attribute(2, 2, GL_FLOAT, false, offsetof(PackedVertex, uv));
    // Normalised, so a byte of 255 reaches the shader as 1.0.
    Attribute(3, 4, GL_UNSIGNED_BYTE, true, offsetof(PackedVertex, color));
  }
  const auto& v = mesh.vertices();
  const auto& n = mesh.normals();
  const auto& t = mesh.uv();
  const auto& c = mesh.colors();
  std::vector<PackedVertex> packed(v.size());
  for (size_t i = 0; i < v.size(); ++i) {
    // Normals, uvs and colours may be shorter than the positions; the gaps become an up normal, a
    // zero uv and white.
    const Vector3 normal = i < n.size() ? n[i] : Vector3::up();
    const Vector2 uv = i < t.size() ? t[i] : Vector2();
    const Color32 color = i < c.size() ? c[i] : Color32(255, 255, 255, 255);
    packed[i] = {{v[i].x, v[i].y, v[i].z}, {normal.x, normal.y, normal.z}, {uv.x, uv.y},
                 {color.r, color.g, color.b, color.a}};
  }
  std::vector<GLuint> indices;
  into.parts.clear();
  for (int s = 0; s < mesh.subMeshCount(); ++s) {
    const auto& part = mesh.GetTriangles(s);
    // The range is noted before the indices are appended: parts of 6 and 3 indices become {0, 6}
    // and {6, 3}.
    into.parts.push_back({static_cast<GLsizei>(indices.size()), static_cast<GLsizei>(part.size())});
    indices.insert(indices.end(), part.begin(), part.end());
  }
  // The vertex array brings its index buffer binding with it, but not GL_ARRAY_BUFFER, which is
  // therefore bound separately.
  glBindVertexArray(into.vao);
  glBindBuffer(GL_ARRAY_BUFFER, into.vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size() * sizeof(PackedVertex)),
               packed.data(), GL_STATIC_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)),
               indices.data(), GL_STATIC_DRAW);
  into.version = mesh.version();
}

const GLMeshCache::Uploaded& GLMeshCache::Get(const MeshPtr& mesh) {
  Uploaded& uploaded = meshes_[mesh->id()];
  // A new entry has version 0, so the first upload relies on the mesh's version being something
  // else. The returned reference holds until Sweep removes the entry, as unordered_map does not
  // move its elements.
  if (uploaded.version != mesh->version()) {
    uploaded.owner = mesh;
    Load(*mesh, uploaded);
  }
  return uploaded;
}

void GLMeshCache::Sweep() {
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (it->second.owner.expired()) {
      Free(it->second);
      // erase returns the next entry, since the erased iterator can no longer be advanced.
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace sv

/*
 * Turns what one camera sees into GL draws in two stages: renderers are first reduced to instance
 * records grouped by look, then one buffer upload serves the draws of those groups. DrawCamera
 * runs the steps in an order they depend on. Clear borrows the plain program's uniforms, so
 * SetView must follow it; Collect culls with the viewProjection_ that SetView stores; Upload needs
 * the final batches from SortBlended and writes the offsets DrawBatch reads. The batches hold bare
 * material pointers, so the materials must stay alive until the draws are done.
 */
#include "platform/render/GLSceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/GLShaders.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"

namespace sv {
namespace {

// Attribute locations of the instance records (see the scene vertex shader).
constexpr GLuint kModelColumns = 4;
constexpr GLuint kNormalColumns = 8;
constexpr GLuint kInstanceColor = 11;

void SetMatrix(GLint location, const Matrix4x4& m) {
  glUniformMatrix4fv(location, 1, GL_FALSE, m.data());
}

// Geometry streamed in world space is one instance placed nowhere, in white: the constant
// values of the instance attributes its vertex array leaves unset.
void SetUnplaced() {
  // A mat4 attribute takes four locations, one per column, so the identity's columns go to 4 to 7,
  // and those of the normal matrix to 8 to 10 below.
  for (GLuint c = 0; c < 4; ++c) {
    glVertexAttrib4f(kModelColumns + c, c == 0 ? 1.0f : 0.0f, c == 1 ? 1.0f : 0.0f,
                     c == 2 ? 1.0f : 0.0f, c == 3 ? 1.0f : 0.0f);
  }
  for (GLuint c = 0; c < 3; ++c) {
    glVertexAttrib3f(kNormalColumns + c, c == 0 ? 1.0f : 0.0f, c == 1 ? 1.0f : 0.0f,
                     c == 2 ? 1.0f : 0.0f);
  }
  glVertexAttrib4f(kInstanceColor, 1, 1, 1, 1);
}

// The coarsest stand-in of the mesh that still looks round at the size it shows on screen
// (the widest its round outline is, placed, measured in pixels at its distance).
MeshPtr ForSizeOnScreen(const Camera& camera, const MeshPtr& mesh, const Matrix4x4& model) {
  const auto& details = mesh->details();
  if (details.empty()) return mesh;
  const Vector3& round = mesh->roundSize();
  const float across[3] = {round.x, round.y, round.z};
  float diameter = 0;
  for (int axis = 0; axis < 3; ++axis) {
    diameter = std::max(diameter, across[axis] * model.GetColumn(axis).xyz().magnitude());
  }
  float shown = 2.0f * camera.orthographicSize;  // world units across the camera's height
  if (!camera.orthographic) {
    const Transform& eye = *camera.transform();
    const Vector3 centre = model.MultiplyPoint3x4(mesh->bounds().center);
    const float depth = Vector3::Dot(centre - eye.position(), eye.forward());
    // At or behind the near plane the projected size means nothing, and a depth of 0 would lead to
    // a division by zero below, so the full mesh is kept.
    if (depth <= camera.nearClipPlane) return mesh;
    shown = 2.0f * depth * std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad);
  }
  // With an orthographicSize of 5 the view is 10 units high, so a diameter of 2 on a camera 1000
  // pixels high gives 200 pixels.
  const float pixels = diameter / shown * static_cast<float>(camera.pixelHeight());
  // The first entry that is large enough wins, so this finds the coarsest one only if details run
  // from the smallest maxPixels to the largest.
  for (const Mesh::Detail& detail : details) {
    if (pixels <= detail.maxPixels) return detail.mesh;
  }
  return mesh;
}

// Whether the box (in the space `clip` maps to clip space) lies wholly beyond one side of the
// view volume: then none of it can show, and its triangles need not go through the pipeline.
bool OutOfView(const Matrix4x4& clip, const Bounds& box) {
  int beyond[6] = {};
  const Vector3& e = box.extents;
  for (int i = 0; i < 8; ++i) {
    const Vector3 corner = box.center + Vector3(i & 1 ? e.x : -e.x, i & 2 ? e.y : -e.y, i & 4 ? e.z : -e.z);
    const Vector4 p = clip * Vector4(corner.x, corner.y, corner.z, 1.0f);
    // Comparing with w instead of dividing by it keeps the test right for corners behind the eye,
    // where a perspective w is negative.
    beyond[0] += p.x < -p.w;
    beyond[1] += p.x > p.w;
    beyond[2] += p.y < -p.w;
    beyond[3] += p.y > p.w;
    beyond[4] += p.z < -p.w;
    beyond[5] += p.z > p.w;
  }
  // All eight corners must be outside the same plane. A box whose corners are split between planes
  // is kept even if it misses the view, which costs a draw but hides nothing visible.
  return std::any_of(std::begin(beyond), std::end(beyond), [](int n) { return n == 8; });
}

}  // namespace

// Creates GL objects, so a context must be current. The stream leaves out location 1, the normal,
// because streamed geometry is drawn with uLit at 0.
GLSceneRenderer::GLSceneRenderer(GLTextureCache& textures, GLMeshCache& meshes,
                                 RenderBackend::Stats& stats)
    : textures_(textures),
      meshes_(meshes),
      stats_(stats),
      plain_(kSceneVertexShader, kSceneFragmentShader),
      textured_(kSceneVertexShader, kSceneFragmentShader, {"TEXTURED"}),
      stream_(sizeof(WorldVertex), {{0, 3, GL_FLOAT, false, offsetof(WorldVertex, position)},
                                    {2, 2, GL_FLOAT, false, offsetof(WorldVertex, uv)},
                                    {3, 4, GL_UNSIGNED_BYTE, true, offsetof(WorldVertex, color)}}) {
  glGenBuffers(1, &instanceBuffer_);
  fallback_.name = "Default-Material";
}

GLSceneRenderer::~GLSceneRenderer() { glDeleteBuffers(1, &instanceBuffer_); }

void GLSceneRenderer::SetBlend(BlendMode mode) {
  if (mode == BlendMode::Opaque) {
    glDisable(GL_BLEND);
    return;
  }
  glEnable(GL_BLEND);
  // Additive drawing leaves the target's alpha alone, while the other mode builds it up: 0.5 over
  // 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
  if (mode == BlendMode::Additive) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

GLProgram& GLSceneRenderer::Use(bool textured) {
  GLProgram& program = textured ? textured_ : plain_;
  program.Use();
  return program;
}

// Clearing obeys the scissor box and the depth mask, so DrawCamera sets both first; that keeps the
// clear inside this camera's rectangle.
void GLSceneRenderer::Clear(const Camera& camera) {
  const Color& bg = camera.backgroundColor;
  switch (camera.clearFlags) {
    case CameraClearFlags::SolidColor:
      glClearColor(bg.r, bg.g, bg.b, 1.0f);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClearFlags::Skybox: {
      // A sky from the background colour overhead to a pale horizon.
      glClear(GL_DEPTH_BUFFER_BIT);
      const Color horizon = Color::Lerp(bg, Color::white(), 0.6f);
      WorldGeometry sky;
      const Vector3 corners[4] = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
      sky.Quad(corners, Color::white());
      for (WorldVertex& v : sky.vertices) v.color = Color32(v.position.y > 0 ? bg : horizon);
      // The corners are already in clip space, hence the identity matrix below, and fog is off so
      // that it cannot tint the sky. SetView later puts the camera's values into this program.
      GLProgram& program = Use(false);
      glUniform1i(program.Uniform("uFogMode"), 0);
      SetMatrix(program.Uniform("uViewProjection"), Matrix4x4::identity());
      // This stops depth writes as well as the test, so the sky stays behind whatever is drawn
      // next.
      glDisable(GL_DEPTH_TEST);
      DrawGeometry(sky);
      glEnable(GL_DEPTH_TEST);
      break;
    }
    case CameraClearFlags::Depth:
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClearFlags::Nothing:
      break;
  }
}

void GLSceneRenderer::SetView(const Camera& camera, const RenderSystem& scene) {
  viewProjection_ = camera.projectionMatrix() * camera.worldToCameraMatrix();
  const Vector3 eye = camera.transform()->position();
  Vector3 toLight = Vector3::up();
  Color light = Color::black();
  if (Light* sun = scene.sun()) {
    toLight = -sun->transform()->forward();
    light = sun->color * sun->intensity;
  }
  const RenderSettings& s = scene.settings;
  for (bool textured : {false, true}) {
    GLProgram& program = Use(textured);
    SetMatrix(program.Uniform("uViewProjection"), viewProjection_);
    glUniform3f(program.Uniform("uEye"), eye.x, eye.y, eye.z);
    glUniform3f(program.Uniform("uToLight"), toLight.x, toLight.y, toLight.z);
    glUniform3f(program.Uniform("uLightColor"), light.r, light.g, light.b);
    glUniform3f(program.Uniform("uAmbient"), s.ambientLight.r, s.ambientLight.g, s.ambientLight.b);
    // The mode moves up by one so that 0 can mean no fog: the shader reads 1 as linear, 2 as
    // exponential and 3 as exponential squared.
    glUniform1i(program.Uniform("uFogMode"), s.fog ? static_cast<int>(s.fogMode) + 1 : 0);
    glUniform3f(program.Uniform("uFog"), s.fogStartDistance, s.fogEndDistance, s.fogDensity);
    glUniform3f(program.Uniform("uFogColor"), s.fogColor.r, s.fogColor.g, s.fogColor.b);
  }
  glUniform1i(textured_.Uniform("uTexture"), 0);
}

// The inverse transpose of the upper 3x3 keeps normals square to scaled surfaces.
GLSceneRenderer::Instance GLSceneRenderer::Place(const Matrix4x4& model) {
  Instance out{};
  std::copy_n(model.data(), 16, out.model);
  // A scale of (2, 1, 1) gives a diagonal of (0.5, 1, 1). The changed length does not matter,
  // since the vertex shader normalizes the result.
  const Matrix4x4 n = model.inverse().transpose();
  const float normal[9] = {n(0, 0), n(1, 0), n(2, 0), n(0, 1), n(1, 1), n(2, 1), n(0, 2), n(1, 2), n(2, 2)};
  std::copy_n(normal, 9, out.normal);
  return out;
}

// The key compares material values, not material pointers, so two materials with the same settings
// share a batch. Colour is left out because it travels with each instance. Any further material
// setting that DrawBatch reads has to be added here, or copies would be drawn with the first one's
// value.
GLSceneRenderer::Key GLSceneRenderer::KeyOf(const Look& look) {
  const Material& m = *look.material;
  return {look.mesh->id(),         look.part,
          m.mainTexture.get(),     m.mainTextureScale.x,
          m.mainTextureScale.y,    m.mainTextureOffset.x,
          m.mainTextureOffset.y,   m.lit(),
          look.mirrored,           m.blendMode()};
}

void GLSceneRenderer::AddOpaque(const Look& look, const Instance& instance) {
  // The map holds positions in opaque_ rather than pointers, because push_back may move the
  // batches. A new key gets the index that the push_back below fills; a known key keeps its own.
  auto [it, made] = opaqueByKey_.try_emplace(KeyOf(look), opaque_.size());
  if (made) opaque_.push_back({look, {}, 0});
  opaque_[it->second].instances.push_back(instance);
}

void GLSceneRenderer::Collect(const Camera& camera, const Renderer& renderer) {
  const Vector3 eye = camera.transform()->position();
  MeshPtr mesh = renderer.drawnMesh();
  // Geometry built for the camera skips the view test and joins the blended queue whatever its
  // blend mode.
  if (!mesh) {
    Blended item;
    renderer.BuildGeometry(camera, item.geometry);
    if (item.geometry.vertices.empty()) return;
    item.distance = Vector3::Distance(renderer.bounds().center, eye);
    blended_.push_back(std::move(item));
    return;
  }
  const auto& materials = renderer.sharedMaterials();
  const Matrix4x4 model = renderer.drawnMatrix();
  if (OutOfView(viewProjection_ * model, mesh->bounds())) return;
  mesh = ForSizeOnScreen(camera, mesh, model);
  // A negative determinant means an odd number of flipped axes, as in a scale of (-1, 1, 1); (-1,
  // -1, 1) is a half turn and keeps the winding.
  const bool mirrored = model.determinant() < 0;
  Instance instance = Place(model);
  const int parts = static_cast<int>(meshes_.Get(mesh).parts.size());
  for (int part = 0; part < parts; ++part) {
    // With two materials, a mesh of three parts draws parts 0 and 1. An empty list draws every
    // part in fallback_, and a null entry does so for its own part.
    if (!materials.empty() && part >= static_cast<int>(materials.size())) break;
    const Material* material = materials.empty() || !materials[part] ? &fallback_ : materials[part].get();
    const Color& c = material->color;
    instance.color[0] = c.r;
    instance.color[1] = c.g;
    instance.color[2] = c.b;
    instance.color[3] = c.a;
    const Look look{mesh, part, material, mirrored};
    if (material->blendMode() == BlendMode::Opaque) {
      AddOpaque(look, instance);
      continue;
    }
    const float distance = Vector3::Distance(renderer.bounds().center, eye);
    // Each copy is queued with exactly one instance, which SortBlended relies on when it folds.
    blended_.push_back({distance, {look, {instance}, 0}, {}});
  }
}

void GLSceneRenderer::SortBlended() {
  // The sort is stable so that the parts of one renderer, which share a distance, keep their
  // order.
  std::stable_sort(blended_.begin(), blended_.end(),
                   [](const Blended& a, const Blended& b) { return a.distance > b.distance; });
  std::vector<Blended> folded;
  for (Blended& item : blended_) {
    // Only direct neighbours fold, so the far to near order holds: looks A, B, A stay three
    // batches, while A, A, B become two.
    const bool joins = item.batch.look.mesh && !folded.empty() && folded.back().batch.look.mesh &&
                       KeyOf(folded.back().batch.look) == KeyOf(item.batch.look);
    if (joins) folded.back().batch.instances.push_back(item.batch.instances.front());
    else folded.push_back(std::move(item));
  }
  blended_ = std::move(folded);
}

void GLSceneRenderer::Upload() {
  uploaded_.clear();
  auto add = [this](Batch& batch) {
    // This counts records, not bytes: batches of 3 and 2 instances start at 0 and 3.
    batch.first = static_cast<GLint>(uploaded_.size());
    uploaded_.insert(uploaded_.end(), batch.instances.begin(), batch.instances.end());
  };
  for (Batch& batch : opaque_) add(batch);
  for (Blended& item : blended_) {
    if (item.batch.look.mesh) add(item.batch);
  }
  if (uploaded_.empty()) return;
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(uploaded_.size() * sizeof(Instance)),
               uploaded_.data(), GL_STREAM_DRAW);
}

void GLSceneRenderer::DrawBatch(const Batch& batch) {
  const Look& look = batch.look;
  const GLMeshCache::Uploaded& uploaded = meshes_.Get(look.mesh);
  const GLMeshCache::Part& range = uploaded.parts[static_cast<size_t>(look.part)];
  if (range.count == 0) return;
  const Material& material = *look.material;
  GLProgram& program = Use(material.mainTexture != nullptr);
  if (material.mainTexture) {
    glUniform4f(program.Uniform("uTextureST"), material.mainTextureScale.x,
                material.mainTextureScale.y, material.mainTextureOffset.x,
                material.mainTextureOffset.y);
    glBindTexture(GL_TEXTURE_2D, textures_.Get(material.mainTexture));
  }
  glUniform1i(program.Uniform("uLit"), material.lit() ? 1 : 0);
  // A mirroring scale turns the winding over.
  glFrontFace(look.mirrored ? GL_CCW : GL_CW);
  glBindVertexArray(uploaded.vao);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // A record is 29 floats, or 116 bytes, so a batch whose first is 3 starts at byte 348.
  const size_t base = static_cast<size_t>(batch.first) * sizeof(Instance);
  // The instanced draw below starts from instance 0, so each batch points the attributes at its
  // own records. The mesh's vertex array stores these pointers, so they must be set again on every
  // draw. A divisor of 1 moves to the next record once per copy instead of once per vertex.
  auto point = [base](GLuint index, GLint size, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<const void*>(base + offset));
    glVertexAttribDivisor(index, 1);
  };
  for (GLuint c = 0; c < 4; ++c) point(kModelColumns + c, 4, offsetof(Instance, model) + c * 16);
  for (GLuint c = 0; c < 3; ++c) point(kNormalColumns + c, 3, offsetof(Instance, normal) + c * 12);
  point(kInstanceColor, 4, offsetof(Instance, color));
  ++stats_.drawCalls;
  stats_.meshTriangles += static_cast<long>(range.count / 3) * static_cast<long>(batch.instances.size());
  glDrawElementsInstanced(
      GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
      reinterpret_cast<const void*>(static_cast<size_t>(range.first) * sizeof(GLuint)),
      static_cast<GLsizei>(batch.instances.size()));
}

void GLSceneRenderer::DrawGeometry(const WorldGeometry& geometry) {
  GLProgram& program = Use(geometry.texture != nullptr);
  if (geometry.texture) {
    glUniform4f(program.Uniform("uTextureST"), 1, 1, 0, 0);
    glBindTexture(GL_TEXTURE_2D, textures_.Get(geometry.texture));
  }
  glUniform1i(program.Uniform("uLit"), 0);
  SetUnplaced();
  // Streamed triangles show whichever way they wind; culling goes back on afterwards for the
  // batches that follow.
  glDisable(GL_CULL_FACE);
  ++stats_.drawCalls;
  stream_.DrawTriangles(geometry.vertices.data(), static_cast<GLsizei>(geometry.vertices.size()));
  glEnable(GL_CULL_FACE);
}

void GLSceneRenderer::DrawCamera(const Camera& camera, RenderSystem& scene, GLTarget& target) {
  target.Bind();
  const Rect r = camera.pixelRect();
  const GLint x = static_cast<GLint>(std::lround(r.x)), y = static_cast<GLint>(std::lround(r.y));
  const GLsizei w = static_cast<GLsizei>(std::lround(r.width));
  const GLsizei h = static_cast<GLsizei>(std::lround(r.height));
  if (w <= 0 || h <= 0) return;
  glViewport(x, y, w, h);
  glScissor(x, y, w, h);
  glEnable(GL_SCISSOR_TEST);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glActiveTexture(GL_TEXTURE0);
  SetBlend(BlendMode::Opaque);
  Clear(camera);
  SetView(camera, scene);

  opaque_.clear();
  opaqueByKey_.clear();
  blended_.clear();
  for (Renderer* renderer : scene.renderers.live()) {
    if (camera.Sees(renderer->gameObject()->layer())) Collect(camera, *renderer);
  }
  SortBlended();
  Upload();
  for (const Batch& batch : opaque_) DrawBatch(batch);
  // Blended surfaces are still tested against the opaque depth but do not write their own, so they
  // cannot hide one another.
  glDepthMask(GL_FALSE);
  for (const Blended& item : blended_) {
    if (item.batch.look.mesh) {
      SetBlend(item.batch.look.material->blendMode());
      DrawBatch(item.batch);
    } else {
      SetBlend(item.geometry.blend);
      DrawGeometry(item.geometry);
    }
  }
  glDepthMask(GL_TRUE);
  SetBlend(BlendMode::Opaque);
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace sv

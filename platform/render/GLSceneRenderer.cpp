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

void SetMatrix(GLint location, const Matrix4x4& m) {
  glUniformMatrix4fv(location, 1, GL_FALSE, m.data());
}

// The inverse transpose of the upper 3x3, which keeps normals square to scaled surfaces.
void SetNormalMatrix(GLint location, const Matrix4x4& model) {
  const Matrix4x4 n = model.inverse().transpose();
  const float m[9] = {n(0, 0), n(1, 0), n(2, 0), n(0, 1), n(1, 1), n(2, 1), n(0, 2), n(1, 2), n(2, 2)};
  glUniformMatrix3fv(location, 1, GL_FALSE, m);
}

void SetColor(GLint location, const Color& c) { glUniform4f(location, c.r, c.g, c.b, c.a); }

// The coarsest stand-in of the mesh that still looks round at the size it shows on screen
// (its box's diagonal measured in pixels at its distance).
MeshPtr ForSizeOnScreen(const Camera& camera, const MeshPtr& mesh, const Matrix4x4& model) {
  const auto& details = mesh->details();
  if (details.empty()) return mesh;
  float scale = 0;
  for (int axis = 0; axis < 3; ++axis) scale = std::max(scale, model.GetColumn(axis).xyz().magnitude());
  const float diameter = 2.0f * mesh->bounds().extents.magnitude() * scale;
  float shown = 2.0f * camera.orthographicSize;  // world units across the camera's height
  if (!camera.orthographic) {
    const Transform& eye = *camera.transform();
    const Vector3 centre = model.MultiplyPoint3x4(mesh->bounds().center);
    const float depth = Vector3::Dot(centre - eye.position(), eye.forward());
    if (depth <= camera.nearClipPlane) return mesh;
    shown = 2.0f * depth * std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad);
  }
  const float pixels = diameter / shown * static_cast<float>(camera.pixelHeight());
  for (const Mesh::Detail& detail : details) {
    if (pixels <= detail.maxPixels) return detail.mesh;
  }
  return mesh;
}

}  // namespace

GLSceneRenderer::GLSceneRenderer(GLTextureCache& textures, GLMeshCache& meshes,
                                 RenderBackend::Stats& stats)
    : textures_(textures),
      meshes_(meshes),
      stats_(stats),
      program_(kSceneVertexShader, kSceneFragmentShader),
      stream_(sizeof(WorldVertex), {{0, 3, GL_FLOAT, false, offsetof(WorldVertex, position)},
                                    {2, 2, GL_FLOAT, false, offsetof(WorldVertex, uv)},
                                    {3, 4, GL_UNSIGNED_BYTE, true, offsetof(WorldVertex, color)}}) {
  fallback_.name = "Default-Material";
}

void GLSceneRenderer::SetBlend(BlendMode mode) {
  if (mode == BlendMode::Opaque) {
    glDisable(GL_BLEND);
    return;
  }
  glEnable(GL_BLEND);
  if (mode == BlendMode::Additive) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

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
      glUniform1i(program_.Uniform("uFogMode"), 0);
      SetMatrix(program_.Uniform("uViewProjection"), Matrix4x4::identity());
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
  SetMatrix(program_.Uniform("uViewProjection"),
            camera.projectionMatrix() * camera.worldToCameraMatrix());
  const Vector3 eye = camera.transform()->position();
  glUniform3f(program_.Uniform("uEye"), eye.x, eye.y, eye.z);
  Vector3 toLight = Vector3::up();
  Color light = Color::black();
  if (Light* sun = scene.sun()) {
    toLight = -sun->transform()->forward();
    light = sun->color * sun->intensity;
  }
  glUniform3f(program_.Uniform("uToLight"), toLight.x, toLight.y, toLight.z);
  glUniform3f(program_.Uniform("uLightColor"), light.r, light.g, light.b);
  const RenderSettings& s = scene.settings;
  glUniform3f(program_.Uniform("uAmbient"), s.ambientLight.r, s.ambientLight.g, s.ambientLight.b);
  glUniform1i(program_.Uniform("uFogMode"), s.fog ? static_cast<int>(s.fogMode) + 1 : 0);
  glUniform3f(program_.Uniform("uFog"), s.fogStartDistance, s.fogEndDistance, s.fogDensity);
  glUniform3f(program_.Uniform("uFogColor"), s.fogColor.r, s.fogColor.g, s.fogColor.b);
}

void GLSceneRenderer::SetMaterial(const Material& material) {
  SetColor(program_.Uniform("uColor"), material.color);
  glUniform4f(program_.Uniform("uTextureST"), material.mainTextureScale.x,
              material.mainTextureScale.y, material.mainTextureOffset.x,
              material.mainTextureOffset.y);
  glUniform1i(program_.Uniform("uLit"), material.lit() ? 1 : 0);
  glBindTexture(GL_TEXTURE_2D, textures_.Get(material.mainTexture));
}

void GLSceneRenderer::DrawPart(const MeshPtr& mesh, int part, const Material& material,
                               const Matrix4x4& model) {
  const GLMeshCache::Uploaded& uploaded = meshes_.Get(mesh);
  const GLMeshCache::Part& range = uploaded.parts[static_cast<size_t>(part)];
  if (range.count == 0) return;
  SetMaterial(material);
  SetMatrix(program_.Uniform("uModel"), model);
  SetNormalMatrix(program_.Uniform("uNormalMatrix"), model);
  // A mirroring scale turns the winding over.
  glFrontFace(model.determinant() < 0 ? GL_CCW : GL_CW);
  glBindVertexArray(uploaded.vao);
  ++stats_.drawCalls;
  glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(static_cast<size_t>(range.first) * sizeof(GLuint)));
}

void GLSceneRenderer::DrawGeometry(const WorldGeometry& geometry) {
  SetColor(program_.Uniform("uColor"), Color::white());
  glUniform4f(program_.Uniform("uTextureST"), 1, 1, 0, 0);
  glUniform1i(program_.Uniform("uLit"), 0);
  SetMatrix(program_.Uniform("uModel"), Matrix4x4::identity());
  glBindTexture(GL_TEXTURE_2D, textures_.Get(geometry.texture));
  glDisable(GL_CULL_FACE);
  ++stats_.drawCalls;
  stream_.DrawTriangles(geometry.vertices.data(), static_cast<GLsizei>(geometry.vertices.size()));
  glEnable(GL_CULL_FACE);
}

void GLSceneRenderer::Collect(const Camera& camera, const Renderer& renderer,
                              std::vector<Blended>& queue) {
  const Vector3 eye = camera.transform()->position();
  MeshPtr mesh = renderer.drawnMesh();
  if (!mesh) {
    Blended item;
    renderer.BuildGeometry(camera, item.geometry);
    if (item.geometry.vertices.empty()) return;
    item.distance = Vector3::Distance(renderer.bounds().center, eye);
    queue.push_back(std::move(item));
    return;
  }
  const auto& materials = renderer.sharedMaterials();
  const Matrix4x4 model = renderer.drawnMatrix();
  mesh = ForSizeOnScreen(camera, mesh, model);
  const int parts = static_cast<int>(meshes_.Get(mesh).parts.size());
  for (int part = 0; part < parts; ++part) {
    if (!materials.empty() && part >= static_cast<int>(materials.size())) break;
    const Material* material = materials.empty() || !materials[part] ? &fallback_ : materials[part].get();
    if (material->blendMode() == BlendMode::Opaque) {
      DrawPart(mesh, part, *material, model);
      continue;
    }
    const float distance = Vector3::Distance(renderer.bounds().center, eye);
    queue.push_back({distance, mesh, part, material, model, {}});
  }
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
  program_.Use();
  glUniform1i(program_.Uniform("uTexture"), 0);
  SetBlend(BlendMode::Opaque);
  Clear(camera);
  SetView(camera, scene);

  std::vector<Blended> queue;
  for (Renderer* renderer : scene.renderers.live()) {
    if (camera.Sees(renderer->gameObject()->layer())) Collect(camera, *renderer, queue);
  }
  std::stable_sort(queue.begin(), queue.end(),
                   [](const Blended& a, const Blended& b) { return a.distance > b.distance; });
  glDepthMask(GL_FALSE);
  for (const Blended& item : queue) {
    if (item.mesh) {
      SetBlend(item.material->blendMode());
      DrawPart(item.mesh, item.part, *item.material, item.model);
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

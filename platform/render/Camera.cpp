/*
 * Converts points between world, viewport and screen space for a camera, and finds the cameras in
 * use. World points pass through the view and projection matrices to the viewport, then through
 * pixelRect to pixels; the way back inverts both matrices and walks along the line between the
 * near and far planes. Everything is computed afresh from the public fields, the pose and the
 * target's size, so a changed field counts at the next call. Enabling and disabling a camera moves
 * it in and out of the RenderSystem list that main and allCameras read.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/SceneTools.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderSystem.h"

namespace sv {
namespace {

// Where a world object shows in the window, when it lies in front of the main camera.
void DumpScreenPoint(const GameObject& object, nlohmann::ordered_json& node) {
  const Camera* camera = Camera::main();
  if (!camera) return;
  const Vector3 screen = camera->WorldToScreenPoint(object.transform()->position());
  // A point behind the camera still gives x and y, but mirrored by the negative w, so only the
  // sign of z tells it apart.
  if (screen.z > 0) SceneTools::PutScreenPoint(node, {screen.x, screen.y});
}
// Constructing this object during static initialisation registers the probe; nothing needs to call
// it by name.
const SceneTools::DumpProbeRegistration kDumpScreenPoint(&DumpScreenPoint);

}  // namespace

Vector2 Camera::targetSize() const {
  if (targetTexture) {
    return {static_cast<float>(targetTexture->width()), static_cast<float>(targetTexture->height())};
  }
  return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

// The edges are clamped rather than the size, so a rect reaching past the target is cut off: edges
// 0.5 and 1.5 on an 800 pixel width give 400 to 800.
Rect Camera::pixelRect() const {
  const Vector2 size = targetSize();
  const float xMin = std::clamp(rect.xMin(), 0.0f, 1.0f);
  const float yMin = std::clamp(rect.yMin(), 0.0f, 1.0f);
  const float xMax = std::clamp(rect.xMax(), 0.0f, 1.0f);
  const float yMax = std::clamp(rect.yMax(), 0.0f, 1.0f);
  return Rect::MinMaxRect(xMin * size.x, yMin * size.y, xMax * size.x, yMax * size.y);
}

// Adding 0.5 before the cast rounds to the nearest pixel: 399.6 becomes 400.
int Camera::pixelWidth() const { return static_cast<int>(pixelRect().width + 0.5f); }
int Camera::pixelHeight() const { return static_cast<int>(pixelRect().height + 0.5f); }

float Camera::aspect() const {
  const Rect r = pixelRect();
  // A rect with no height gives 1, which keeps a division by zero out of the projection.
  return r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  // The scale is fixed at one, so scaling the camera's object does not stretch the view. View z
  // grows forwards, which is why it can serve as the distance in front.
  return Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one()).inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
  if (orthographic) {
    const float h = orthographicSize;
    // With orthographicSize 5 and an aspect of 1.6, the view reaches 8 units to each side and 5 up
    // and down.
    const float w = h * aspect();
    return Matrix4x4::Ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
  }
  return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
  const Vector4 clip = projectionMatrix() * Vector4(view, 1.0f);
  // w is zero for a point level with a perspective camera's eye; dividing by 1 instead keeps the
  // result finite.
  const float w = clip.w != 0.0f ? clip.w : 1.0f;
  // Clip space runs -1..1, so halving and adding 0.5 puts its centre at 0.5. z is taken from view
  // space, not from the projected depth, so that ViewportToWorldPoint can take it back.
  return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
  const Rect r = pixelRect();
  return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
  const Rect r = pixelRect();
  // An empty rect has no inner position, so the axis without extent reads as 0.
  return {r.width != 0 ? (screen.x - r.x) / r.width : 0.0f,
          r.height != 0 ? (screen.y - r.y) / r.height : 0.0f, screen.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

// Undoes the projection at depths -1 and 1, the ends of OpenGL's clip range. viewport.z is not
// used; a viewport x of 0.5 becomes 0, the middle.
void Camera::NearFar(const Vector3& viewport, Vector3& nearPoint, Vector3& farPoint) const {
  const Matrix4x4 unproject = (projectionMatrix() * worldToCameraMatrix()).inverse();
  const float x = viewport.x * 2.0f - 1.0f;
  const float y = viewport.y * 2.0f - 1.0f;
  nearPoint = unproject.MultiplyPoint({x, y, -1.0f});
  farPoint = unproject.MultiplyPoint({x, y, 1.0f});
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  Vector3 nearPoint, farPoint;
  NearFar(viewport, nearPoint, farPoint);
  // Walk from the near plane towards the far one until the point lies `z` in front.
  const Vector3 eye = transform()->position();
  const Vector3 forward = transform()->forward();
  const Vector3 along = farPoint - nearPoint;
  // How far the whole near-to-far line advances along forward. It is zero when both planes
  // coincide, and then the near point is the answer.
  const float step = Vector3::Dot(along, forward);
  if (step == 0.0f) return nearPoint;
  // With planes at 0.3 and 1000 and z = 10, t is 9.7 / 999.7, about 0.0097. Nothing bounds t, so a
  // z outside the planes extends the line.
  const float t = (viewport.z - Vector3::Dot(nearPoint - eye, forward)) / step;
  return nearPoint + along * t;
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
  Vector3 nearPoint, farPoint;
  NearFar(viewport, nearPoint, farPoint);
  // Starting at the near plane and aiming at the far one serves both projections: perspective rays
  // spread out, orthographic ones run parallel.
  return Ray(nearPoint, farPoint - nearPoint);
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
  return ViewportPointToRay(ScreenToViewportPoint(screen));
}

Camera* Camera::main() {
  RenderSystem* system = RenderSystem::Find();
  if (!system) return nullptr;
  for (Camera* camera : system->cameras.live()) {
    if (camera->CompareTag("MainCamera")) return camera;
  }
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  RenderSystem* system = RenderSystem::Find();
  if (!system) return {};
  // A copy, so sorting leaves the system's own list in its order, which the stable sort also keeps
  // for equal depths.
  std::vector<Camera*> cameras = system->cameras.live();
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return cameras;
}

void Camera::OnEnable() { RenderSystem::Join(&RenderSystem::cameras, this); }
void Camera::OnDisable() { RenderSystem::Leave(&RenderSystem::cameras, this); }

}  // namespace sv

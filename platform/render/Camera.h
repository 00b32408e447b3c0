#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Ray.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/RenderTexture.h"

namespace sv {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// A view of the scene from its object's pose (looking along +z, y up). Screen points are pixels
// from the bottom-left of the screen (or of the target texture), with z the distance in front
// of the camera along its forward axis; viewport points run 0..1 over the camera's rect. The
// maths is the same whether anything draws or not.
class Camera : public Component {
 public:
  static constexpr std::string_view kClassName = "Camera";
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the view height in world units
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  Rect rect{0.0f, 0.0f, 1.0f, 1.0f};  // normalised viewport of the screen or target
  float depth = 0.0f;                  // cameras draw by rising depth
  int cullingMask = ~0;                // bit n set: objects on layer n are drawn
  RenderTexturePtr targetTexture;

  // Size of what the camera draws on: the target texture or the screen.
  Vector2 targetSize() const;
  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 projectionMatrix() const;

  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
  // From the near plane through the point, away from the camera.
  Ray ScreenPointToRay(const Vector3& screen) const;
  Ray ViewportPointToRay(const Vector3& viewport) const;

  bool Sees(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1; }

  // The first enabled camera tagged "MainCamera", or null.
  static Camera* main();
  // Enabled cameras by rising depth (ties in the order they were enabled).
  static std::vector<Camera*> allCameras();

  void OnEnable() override;
  void OnDisable() override;

 private:
  // World points at the near and far planes under a viewport point.
  void NearFar(const Vector3& viewport, Vector3& nearPoint, Vector3& farPoint) const;
};

}  // namespace sv

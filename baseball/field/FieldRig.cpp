/*
 * Builds the common pieces of a ballpark scene, with each method creating a new game object and
 * adding its components. All but the light are returned by reference, so the scene builder can
 * wire them to the rest. The layout takes home plate as the origin and the diagonal x = z as the
 * middle of the field; the batting view and the strike-zone box are both laid along it.
 */
#include "baseball/field/FieldRig.h"

#include "baseball/field/Ball.h"
#include "baseball/field/CameraManagerBaseBall.h"
#include "baseball/field/TargetBox.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/figure/FigureProps.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"

namespace baseball {
namespace {

using sv::Vector3;

sv::Transform& ViewPoint(const char* name, const Vector3& at, const Vector3& lookAt) {
  sv::GameObject& point = *sv::GameObject::Create(name);
  point.transform()->SetPosition(at);
  point.transform()->LookAt(lookAt);
  return *point.transform();
}

}  // namespace

void FieldRig::Sun() {
  sv::GameObject& sun = *sv::GameObject::Create("Directional Light");
  sun.AddComponent<sv::Light>()->intensity = 1.05f;
  sun.transform()->SetEulerAngles({50, 20, 0});
}

CameraManagerBaseBall& FieldRig::Camera(AtBatDriver* driver) {
  sv::GameObject& eye = *sv::GameObject::Create("Main Camera");
  eye.SetTag("MainCamera");
  auto& view = *eye.AddComponent<sv::Camera>();
  view.backgroundColor = {0.58f, 0.74f, 0.9f};
  // The near camera draws what sits on the near layer over the view; nothing here does.
  sv::GameObject& near = *sv::GameObject::Create("Near Camera", eye.transform());
  auto& nearView = *near.AddComponent<sv::Camera>();
  // Clearing depth alone keeps the colours already drawn, so this second view does not wipe the
  // main one.
  nearView.clearFlags = sv::CameraClearFlags::Depth;
  nearView.cullingMask = 0;
  nearView.depth = 1;
  auto& camera = *eye.AddComponent<CameraManagerBaseBall>();
  camera.nearCamera = &nearView;
  // The batting view stands behind the plate on the x = z diagonal and looks out along it; the
  // pitching view looks back at the plate from the field, a little off that line.
  camera.cameraHit = &ViewPoint("CameraHit", {-4.2f, 1.9f, -4.2f}, {14, 0.4f, 14});
  camera.cameraThrow = &ViewPoint("CameraThrow", {31, 3.2f, 25}, {-0.4f, 1.0f, 0.2f});
  camera.links.driver = driver;
  return camera;
}

Ball& FieldRig::MatchBall() {
  sv::GameObject& ball = sv::FigureProps::Ball(sv::FigureProps::Paint({0.95f, 0.95f, 0.93f}));
  ball.SetName("Ball");
  // A kinematic body is not moved by gravity or forces, so the ball goes where scripts place it.
  ball.AddComponent<sv::Rigidbody>()->SetIsKinematic(true);
  ball.AddComponent<sv::SphereCollider>()->SetRadius(0.0375f);
  return *ball.AddComponent<Ball>();
}

TargetBox& FieldRig::StrikeZone() {
  sv::GameObject& zone = *sv::GameObject::Create("TargetBox");
  zone.transform()->SetPosition({0, 0.8f, 0});
  // Turned 45 degrees about the vertical, the box lines up with the diagonal instead of a world
  // axis.
  zone.transform()->SetEulerAngles({0, 45, 0});
  auto& box = *zone.AddComponent<TargetBox>();
  box.width = 0.86f;
  box.height = 1.2f;
  return box;
}

}  // namespace baseball

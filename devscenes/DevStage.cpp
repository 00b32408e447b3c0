/*
 * Provides the common ground for the kit scenes: one function makes the camera, light and floor,
 * the other makes a figure ready to animate. They share the convention that y 0 is the floor's
 * surface, so a figure placed at height 0 stands on it. Both return references to objects they
 * have just created, for the scene to adjust.
 */
#include "devscenes/DevStage.h"

#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/figure/ClipLibrary.h"
#include "platform/figure/Figure.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Primitives.h"
#include "platform/render/Renderer.h"

namespace devscenes {

using sv::Color;

sv::Camera& BuildStage(const sv::Vector3& cameraAt, const sv::Vector3& lookAt) {
  // Gravity belongs to Physics rather than to an object made here, so the stage sets the value it
  // needs.
  sv::Physics::SetGravity({0, -9.81f, 0});
  sv::GameObject& view = *sv::GameObject::Create("Main Camera");
  view.SetTag("MainCamera");
  auto& camera = *view.AddComponent<sv::Camera>();
  camera.fieldOfView = 45;
  camera.backgroundColor = {0.62f, 0.74f, 0.86f};
  view.transform()->SetPosition(cameraAt);
  view.transform()->LookAt(lookAt);
  sv::GameObject& sun = *sv::GameObject::Create("Directional Light");
  sun.AddComponent<sv::Light>()->intensity = 1.05f;
  sun.transform()->SetEulerAngles({40, 150, 0});
  sv::GameObject& floor = *sv::Primitives::Create(sv::PrimitiveType::Cube, "Floor");
  // The cube is one unit thick, so half a unit down puts its top at y 0.
  floor.transform()->SetPosition({0, -0.5f, 0});
  floor.transform()->SetLocalScale({30, 1, 30});
  floor.GetComponent<sv::Renderer>()->material()->color = {0.46f, 0.62f, 0.4f};
  floor.AddComponent<sv::BoxCollider>();
  return camera;
}

// `look` picks the shirt and wraps after three, so 3 wears the same as 0, but only a look of
// exactly 1 sets the third figure option. It must not be negative, since % keeps the sign and
// would index before the array.
sv::Figure& DressedFigure(const std::string& name, int look, const sv::Vector3& at) {
  const Color shirts[] = {{0.85f, 0.16f, 0.14f}, {0.15f, 0.3f, 0.7f}, {0.95f, 0.8f, 0.2f}};
  sv::Figure& figure = sv::Figure::Create(name, {1.8f, 1, look == 1});
  figure.transform()->SetPosition(at);
  figure.Dress(sv::FigureKit::Colors({0.9f, 0.72f, 0.58f}, {0.2f, 0.13f, 0.08f}, shirts[look % 3],
                                     {0.9f, 0.9f, 0.86f}, {0.12f, 0.16f, 0.38f},
                                     {0.1f, 0.1f, 0.1f}));
  auto& clips = *figure.gameObject()->AddComponent<sv::Animation>();
  // The clips go in before Play, which looks idle up by name.
  sv::ClipLibrary::AddTo(clips);
  clips.Play(sv::ClipLibrary::kIdle);
  return figure;
}

}  // namespace devscenes

/*
 * Assembles the court in code and wires the ball to ShootCore. The hoop is at the world's centre
 * line, and the stand, left at the origin, carries both camera and ball, so when ShootCore turns
 * the stand for a new spot the view swings with it. The floor and ball tags are the ones ShootCore
 * tests, and the colliders are what its aiming ray and the ball can hit.
 */
#include "basketball/arcade/SwipeShooterScene.h"

#include "basketball/arcade/ShootCore.h"
#include "hub/ballpump/BallLooks.h"
#include "hub/ballpump/CasualStage.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace arcade {
namespace {

using hub::CasualStage;
using sv::Color;
using sv::PrimitiveType;

constexpr float kBallRadius = 0.12f;
const sv::Vector3 kCameraOnStand{0, 1.1f, -8.5f};
constexpr float kCameraPitch = -4;

}  // namespace

void SwipeShooterScene::Register() {
  sv::SceneManager::Register({-1, kName, [](sv::Scene&) { Build(); }});
}

// Heights are measured from the waiting ball, which sits at the stand's origin.
void SwipeShooterScene::Build() {
  sv::Camera& camera = CasualStage::View({0, 2.2f, -10}, {0, 1.2f, 0}, 60, Color{0.1f, 0.12f, 0.2f});
  // The floor's top is at -1.2; the slab is 0.1 thick, hence its centre 0.05 lower.
  const float floorTop = -kStandHeight;
  sv::GameObject& floor = CasualStage::Shape(PrimitiveType::Cube, "Floor", nullptr,
                                             {0, floorTop - 0.05f, -4}, {20, 0.1f, 16},
                                             Color{0.78f, 0.55f, 0.32f});
  floor.SetTag(ShootCore::kFloorTag);
  floor.AddComponent<sv::BoxCollider>();
  // Its collider gives the aiming ray something to hit behind the hoop; a drag over empty space
  // launches nothing.
  CasualStage::Shape(PrimitiveType::Cube, "BackWall", nullptr, {0, 2, 1.6f}, {20, 8, 0.2f},
                     Color{0.2f, 0.24f, 0.38f})
      .AddComponent<sv::BoxCollider>();
  // 3.05 - 1.2 = 1.85 above the waiting ball. The ring has no parent, so this is also the local
  // height from which ShootCore computes the upward speed.
  const float ringY = kRingHeight - kStandHeight;
  CasualStage::Shape(PrimitiveType::Cube, "Board", nullptr, {0, ringY + 0.5f, 0.45f},
                     {1.8f, 1.05f, 0.05f}, Color::white())
      .AddComponent<sv::BoxCollider>();
  sv::GameObject& ring = CasualStage::Shape(PrimitiveType::Cylinder, "Ring", nullptr,
                                            {0, ringY, 0}, {0.46f, 0.01f, 0.46f},
                                            Color{0.95f, 0.4f, 0.1f});
  // A cylinder primitive is two units tall, so the y scale is half the length: the pole runs from
  // -1.2 to 1.85, with scale 1.525 and centre 0.325.
  CasualStage::Shape(PrimitiveType::Cylinder, "Pole", nullptr, {0, (ringY + floorTop) / 2, 0.9f},
                     {0.1f, (ringY - floorTop) / 2, 0.1f}, Color{0.6f, 0.6f, 0.65f});

  sv::GameObject& stand = *sv::GameObject::Create("BallStand");
  // The camera turns with the stand: it always looks past the waiting ball at the hoop.
  camera.transform()->SetParent(stand.transform(), false);
  // Replaces the position given to View(). At 8.5 behind the stand's origin, the camera stays
  // behind even the farthest ball, at 6.
  camera.transform()->SetLocalPosition(kCameraOnStand);
  camera.transform()->SetLocalEulerAngles({kCameraPitch, 0, 0});
  sv::GameObject& ball = *sv::GameObject::Create("Ball");
  ball.SetTag(ShootCore::kBallTag);
  // Has to precede adding ShootCore, whose Awake() stores the ball's parent.
  ball.transform()->SetParent(stand.transform(), false);
  // The sphere primitive has diameter 1, so the scale is the diameter, 0.24.
  ball.transform()->SetLocalScale(sv::Vector3::one() * (2 * kBallRadius));
  ball.AddComponent<sv::MeshFilter>(sv::Mesh::Primitive(PrimitiveType::Sphere));
  ball.AddComponent<sv::MeshRenderer>()->SetSharedMaterial(
      hub::BallLooks::Material(hub::BallKind::Basketball));
  ball.AddComponent<sv::SphereCollider>();
  auto& body = *ball.AddComponent<sv::Rigidbody>();
  auto& core = *ball.AddComponent<ShootCore>();
  // Both references are needed by the time Start() calls reset(); without the ring its height
  // would count as 0.
  core._ball = &body;
  core._ringTrans = ring.transform();
  CasualStage::Instruction("Hint", CasualStage::Canvas(), "DRAG UP FROM THE BALL\nTOWARDS THE HOOP",
                           {420, 90}, {0, 380}, 28);
}

}  // namespace arcade

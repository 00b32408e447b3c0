/*
 * Builds the whole court from code: the floor, the hoop with its ring, cloth net, board and
 * scoring zones, the bonus display, and the template that balls are made from. The hoop's root
 * stands at launch height, so its parts are placed by their height above the launch point instead
 * of above the floor. Tags and object names link the court to the shooters: ShootBase passes them
 * from each contact to its decision and picks impact sounds by tag, so renaming a part changes how
 * shots are judged.
 */
#include "basketball/suite/court/SuiteCourt.h"

#include <cmath>
#include <string>

#include "basketball/arcade/NetLines.h"
#include "basketball/suite/court/BallCore.h"
#include "basketball/suite/court/HoopCore.h"
#include "basketball/suite/court/NetCore.h"
#include "basketball/suite/court/SuiteIcons.h"
#include "hub/CanvasKit.h"
#include "hub/ballpump/BallLooks.h"
#include "hub/ballpump/CasualStage.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Cloth.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace suite {
namespace {

using hub::CasualStage;
using sv::Color;
using sv::PrimitiveType;
using sv::Vector3;

// The rim has more points for drawing than colliders for physics; the two counts are independent.
constexpr int kRimColliders = 20;
constexpr int kRimPoints = 32;
constexpr int kNetRings = 5;
constexpr int kNetSegments = 12;

const Color kWood{0.8f, 0.55f, 0.32f};
const Color kOrange{1.0f, 0.42f, 0.08f};
const Color kFrame{0.3f, 0.32f, 0.38f};

sv::GameObject& Solid(const std::string& name, sv::Transform* parent, const Vector3& at,
                      const Vector3& size, const Color& color) {
  sv::GameObject& box = CasualStage::Shape(PrimitiveType::Cube, name, parent, at, size, color);
  box.AddComponent<sv::BoxCollider>();
  return box;
}

// An unseen zone that balls pass through. Its name is what ShootBase::OnPass hands to the
// decision.
void Trigger(const std::string& name, sv::Transform* parent, const Vector3& at, const Vector3& size) {
  sv::GameObject& zone = *sv::GameObject::Create(name, parent);
  zone.transform()->SetLocalPosition(at);
  auto& box = *zone.AddComponent<sv::BoxCollider>();
  box.SetSize(size);
  box.SetIsTrigger(true);
}

void Floor() {
  // Centred a quarter unit down and half a unit thick, which puts the playing surface at y = 0.
  Solid("Floor", nullptr, {0, -0.25f, -6}, {16, 0.5f, 22}, kWood).SetTag("Floor");
  // The key in front of the hoop, painted on the floor.
  CasualStage::Shape(PrimitiveType::Cube, "Key", nullptr, {0, 0.003f, -2.9f}, {3.6f, 0.005f, 5.8f},
                     {0.72f, 0.28f, 0.2f});
  // Lies a little higher than the key it overlaps, so the two surfaces do not flicker against each
  // other. Its centre is on the key's far edge, at z = -5.8.
  CasualStage::Shape(PrimitiveType::Cylinder, "Circle", nullptr, {0, 0.006f, -5.8f},
                     {3.6f, 0.003f, 3.6f}, {0.92f, 0.9f, 0.85f});
}

sv::Transform* Ring(sv::Transform* hoop, float ringY) {
  sv::GameObject& ring = *sv::GameObject::Create("Ring", hoop);
  ring.SetTag("ring");
  ring.transform()->SetLocalPosition({0, ringY, 0});
  auto& line = *ring.AddComponent<sv::LineRenderer>();
  // Points are given in the ring's own frame, so the drawn rim follows the hoop. The loop closes
  // itself, and no point needs repeating at the end.
  line.useWorldSpace = false;
  line.loop = true;
  line.startWidth = line.endWidth = 0.03f;
  line.startColor = line.endColor = kOrange;
  line.SetPositionCount(kRimPoints);
  for (int i = 0; i < kRimPoints; ++i) {
    const float a = 2 * sv::Mathf::PI * static_cast<float>(i) / kRimPoints;
    line.SetPosition(i, {SuiteCourt::kRingRadius * std::cos(a), 0, SuiteCourt::kRingRadius * std::sin(a)});
  }
  // A circle of small spheres, one every 18 degrees, leaves the middle open for the ball. Each
  // carries the "ring" tag itself, since a collision may report the bead and not its parent.
  for (int i = 0; i < kRimColliders; ++i) {
    const float a = 2 * sv::Mathf::PI * static_cast<float>(i) / kRimColliders;
    sv::GameObject& rim = *sv::GameObject::Create("Rim", ring.transform());
    rim.SetTag("ring");
    rim.transform()->SetLocalPosition(
        {SuiteCourt::kRingRadius * std::cos(a), 0, SuiteCourt::kRingRadius * std::sin(a)});
    rim.AddComponent<sv::SphereCollider>()->SetRadius(0.018f);
  }
  // The local height of this transform is the ring's height above the launch point.
  return ring.transform();
}

void Net(sv::Transform* hoop, float ringY) {
  sv::GameObject& net = *sv::GameObject::Create("Net", hoop);
  net.transform()->SetLocalPosition({0, ringY, 0});
  auto& cloth = *net.AddComponent<sv::Cloth>();
  // The net starts one centimetre inside the ring. NetLines below must get the same ring and
  // segment counts as the cloth it draws.
  cloth.MakeNet(SuiteCourt::kRingRadius - 0.01f, 0.16f, 0.42f, kNetRings, kNetSegments);
  auto& cords = *net.AddComponent<arcade::NetLines>();
  cords.cloth = &cloth;
  cords.rings = kNetRings;
  cords.segments = kNetSegments;
  net.AddComponent<NetCore>()->_net = &cloth;
}

// The backboard behind the ring, and the frame that holds it: a ball resting on the frame or
// the bracket stalls on "PlayZone".
void Board(sv::Transform* hoop, float ringY) {
  // The board is 0.05 thick around this depth, so its front face lies at boardZ - 0.025.
  const float boardZ = SuiteCourt::kRingRadius + 0.16f;
  Solid("Backboard", hoop, {0, ringY + 0.45f, boardZ}, {1.8f, 1.05f, 0.05f}, Color::white())
      .SetTag("Board");
  // Four strips form the target square, centred 0.52 above the ring; their backs just touch the
  // board's face.
  for (const auto& [at, size] : {std::pair{Vector3(0, ringY + 0.3f, boardZ - 0.03f), Vector3(0.59f, 0.03f, 0.01f)},
                                 std::pair{Vector3(0, ringY + 0.74f, boardZ - 0.03f), Vector3(0.59f, 0.03f, 0.01f)},
                                 std::pair{Vector3(-0.28f, ringY + 0.52f, boardZ - 0.03f), Vector3(0.03f, 0.45f, 0.01f)},
                                 std::pair{Vector3(0.28f, ringY + 0.52f, boardZ - 0.03f), Vector3(0.03f, 0.45f, 0.01f)}}) {
    CasualStage::Shape(PrimitiveType::Cube, "Square", hoop, at, size, {0.85f, 0.15f, 0.12f});
  }
  // The bracket fills the gap between ring and board. It shares its name with the arm below, so
  // ShootBase::OnTouch reports both alike.
  Solid("PlayZone", hoop, {0, ringY - 0.02f, SuiteCourt::kRingRadius + 0.08f}, {0.12f, 0.04f, 0.14f},
        kOrange);
  const float poleZ = boardZ + 0.9f;
  // Placed midway between board and pole and exactly as long as the distance between them.
  Solid("PlayZone", hoop, {0, ringY + 0.45f, (boardZ + poleZ) / 2}, {0.12f, 0.12f, poleZ - boardZ},
        kFrame);
  // The pole runs from the floor, at -kLaunchHeight in the hoop's frame, up to the arm. Its
  // vertical scale is half that length because the cylinder shape is two units tall.
  CasualStage::Shape(PrimitiveType::Cylinder, "Pole", hoop,
                     {0, (ringY + 0.45f - SuiteCourt::kLaunchHeight) / 2, poleZ},
                     {0.18f, (ringY + 0.45f + SuiteCourt::kLaunchHeight) / 2, 0.18f}, kFrame);
}

// The bonus on the board: the target square glows in the bonus's colour and the sign stands
// beside it, both clear until the hoop shows a bonus. A hundred canvas units make a metre.
void BonusBoard(HoopCore& hoop, sv::Transform* parent, float ringY) {
  constexpr float kUnit = 0.01f;
  const float boardZ = SuiteCourt::kRingRadius + 0.16f;
  sv::Canvas& canvas = sv::Canvas::Create("BonusBoard", sv::RenderMode::WorldSpace);
  sv::Transform& board = *canvas.transform();
  board.SetParent(parent, false);
  // Just before the board's face and behind the square's red lines, which stay on top.
  board.SetLocalPosition({0, ringY + 0.52f, boardZ - 0.027f});
  board.SetLocalScale(Vector3::one() * kUnit);
  // The same 1.8 by 1.05 metres as the board. The edge reaches 0.33 to either side, while the sign
  // spans 0.4 to 0.8 on the left, so they do not overlap.
  canvas.rectTransform().SetSizeDelta({180, 105});
  const Color clear{1, 1, 1, 0};
  hoop._hoopEdge = &hub::CanvasKit::Fill(hub::CanvasKit::Box("Edge", board, {66, 52}), clear, false);
  hoop._bonusImage = &hub::CanvasKit::Fill(hub::CanvasKit::Box("Sign", board, {40, 40}, {-60, 0}), clear, false);
  hoop._edgeColors = {{1, 0.78f, 0.15f}, {0.3f, 0.85f, 0.35f}, {0.75f, 0.35f, 0.95f}};
  hoop._bonusSprites = SuiteIcons::HoopBonuses();
}

// The ball's mesh is its first child, so a thrower figure put on the ball is its second.
void BuildBall(sv::GameObject& root) {
  root.SetLayer(SuiteCourt::kBallLayer);
  sv::GameObject& look = *sv::GameObject::Create("Mesh", root.transform());
  // Only the mesh child is scaled, to the collider's diameter. The root keeps its scale, so a
  // figure attached to the ball is not resized with it.
  look.transform()->SetLocalScale(Vector3::one() * (2 * SuiteCourt::kBallRadius));
  look.AddComponent<sv::MeshFilter>(sv::Mesh::Primitive(PrimitiveType::Sphere));
  auto& mesh = *look.AddComponent<sv::MeshRenderer>();
  mesh.SetSharedMaterial(hub::BallLooks::Material(hub::BallKind::Basketball));
  auto& sphere = *root.AddComponent<sv::SphereCollider>();
  sphere.SetRadius(SuiteCourt::kBallRadius);
  sv::PhysicMaterial bounce;
  bounce.bounciness = 0.6f;
  sphere.SetMaterial(bounce);
  auto& body = *root.AddComponent<sv::Rigidbody>();
  body.SetMass(0.6f);
  body.SetAngularDrag(0.3f);
  // Continuous detection keeps a fast ball from skipping past the thin rim spheres and the board
  // between two physics steps.
  body.SetCollisionDetectionMode(sv::CollisionDetectionMode::Continuous);
  root.AddComponent<sv::AudioSource>();
  // ShootBase::addBall refuses a ball without BallCore, and the pool also fetches the body and
  // sphere added above, so all three belong to the template.
  root.AddComponent<BallCore>()->mesh = &mesh;
}

}  // namespace

const Vector3 SuiteCourt::kOrigin{0, kLaunchHeight, 0};

SuiteCourt::Hoop SuiteCourt::Build() {
  // This setting applies to the whole program's physics, not to the court alone.
  sv::Time::SetFixedDeltaTime(kPhysicsStep);
  Floor();
  sv::GameObject& root = *sv::GameObject::Create("Hoop");
  root.transform()->SetPosition(kOrigin);
  // Both heights are measured from the floor; the difference is the ring's place in the hoop's
  // frame.
  const float ringY = kRingHeight - kLaunchHeight;
  Hoop hoop;
  hoop.ring = Ring(root.transform(), ringY);
  Net(root.transform(), ringY);
  Board(root.transform(), ringY);
  // Above the ring, and inside the net below it.
  Trigger("trigger1", root.transform(), {0, ringY + 0.12f, 0}, {0.3f, 0.05f, 0.3f});
  Trigger("trigger2", root.transform(), {0, ringY - 0.25f, 0}, {0.22f, 0.05f, 0.22f});
  // Added before BonusBoard, which fills in this component's edge, sign, colours and sprites.
  hoop.hoop = root.AddComponent<HoopCore>();
  BonusBoard(*hoop.hoop, root.transform(), ringY);
  RegisterBallTemplate();
  return hoop;
}

// Has to run before a shooter using this template pools its first ball; otherwise addBall finds no
// template and only logs an error.
void SuiteCourt::RegisterBallTemplate() { sv::Templates::Register(kBallTemplate, &BuildBall); }

}  // namespace suite

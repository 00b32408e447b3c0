/*
 * Builds the arcade stage from primitives: a sloping lane closed in by walls, a basket with board,
 * ring, cloth net and scoring zones, and the ball with its skins. BuildLane places its parts in
 * the world, while BuildBasket hangs everything from one root so that the whole basket can move
 * together. Solid parts go through Box, which adds a collider, and invisible trigger volumes
 * through Zone. Tags set here mark the floor, the ring, the dead zone and the ball.
 */
#include "basketball/arcade/ArcadeCourt.h"

#include <cmath>

#include "basketball/arcade/Arcade_BSKBall.h"
#include "basketball/arcade/NetLines.h"
#include "hub/ballpump/BallLooks.h"
#include "hub/ballpump/CasualStage.h"
#include "platform/anim/AnimationClip.h"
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

namespace arcade {
namespace {

using hub::CasualStage;
using sv::Color;
using sv::PrimitiveType;
using sv::Vector3;

constexpr float kHalfWidth = 1.25f;  // the side walls' centres
constexpr float kFront = -0.6f;      // the player's end of the floor
constexpr float kBack = 7.6f;
constexpr float kFloorAtFront = 1.7f;
constexpr float kFloorRise = 0.8f;  // the far end is this much higher
constexpr int kRingColliders = 16;
constexpr int kRingPoints = 32;

const Color kWood{0.78f, 0.52f, 0.3f};
const Color kGlass{0.55f, 0.75f, 1.0f, 0.16f};
const Color kRail{0.16f, 0.2f, 0.36f};
const Color kOrange{1.0f, 0.42f, 0.08f};
const Color kBoardRed{0.86f, 0.14f, 0.12f};

sv::GameObject& Box(const std::string& name, sv::Transform* parent, const Vector3& at,
                    const Vector3& size, const Color& color, bool drawn = true) {
  sv::GameObject& box = CasualStage::Shape(PrimitiveType::Cube, name, parent, at, size, color);
  box.AddComponent<sv::BoxCollider>();
  // An alpha below 1, as in the glass side walls, needs the transparent shader to be seen through.
  if (color.a < 1) box.GetComponent<sv::MeshRenderer>()->material()->SetShader("Transparent");
  // Only the renderer goes off; the collider stays, so an undrawn box such as wall_top still stops
  // the ball.
  if (!drawn) box.GetComponent<sv::MeshRenderer>()->SetEnabled(false);
  return box;
}

sv::GameObject& Zone(const std::string& name, sv::Transform* parent, const Vector3& at,
                     const Vector3& size) {
  sv::GameObject& zone = *sv::GameObject::Create(name, parent);
  zone.transform()->SetLocalPosition(at);
  auto& box = *zone.AddComponent<sv::BoxCollider>();
  box.SetSize(size);
  // A trigger reports what enters it without pushing back, so the ball passes through.
  box.SetIsTrigger(true);
  return zone;
}

void Floor() {
  const float length = kBack - kFront;
  // A rise of 0.8 over a length of 8.2 gives a tilt of about 5.6 degrees. It is applied as a
  // negative turn about x, which lifts the far end and lets balls roll back to the player.
  const float tilt = std::atan2(kFloorRise, length) * sv::Mathf::Rad2Deg;
  const float thickness = 0.4f;
  sv::GameObject& floor =
      Box("Floor", nullptr, {0, kFloorAtFront + kFloorRise / 2 - thickness / 2, (kFront + kBack) / 2},
          {2 * kHalfWidth, thickness, length}, kWood);
  floor.transform()->SetLocalEulerAngles({-tilt, 0, 0});
  floor.SetTag("floor");
  // Boards across the lane.
  for (int i = 1; i < 8; ++i) {
    // Children of the floor are measured in its scaled unit cube, where the top face is at 0.5. A
    // board 0.01 thick centred at 0.505 rests exactly on it, and steps of 1/8 split the lane into
    // eight equal strips.
    CasualStage::Shape(PrimitiveType::Cube, "Board", floor.transform(),
                       {0, 0.505f, -0.5f + i / 8.0f}, {1, 0.01f, 0.004f}, {0.6f, 0.38f, 0.2f});
  }
}

// A slim chevron beside the board that pulses while the basket slides.
sv::GameObject& Marker(const std::string& name, sv::Transform* parent, float x, float side) {
  sv::GameObject& marker = *sv::GameObject::Create(name, parent);
  marker.transform()->SetLocalPosition({x, 5.05f, 5.6f});
  for (float arm : {1.0f, -1.0f}) {
    // The two arms lean opposite ways to form the chevron's point, and side mirrors it, so that B1
    // points left and B2 right.
    CasualStage::Shape(PrimitiveType::Cube, "Arm", marker.transform(), {0, arm * 0.07f, 0},
                       {0.05f, 0.2f, 0.05f}, {1.0f, 0.85f, 0.2f}, {0, 0, side * arm * 40});
  }
  auto pulse = std::make_shared<sv::AnimationClip>(name + "Pulse");
  // The first and last keys have the same scale, so the loop restarts without a jump.
  pulse->SetScaleKeys("", {{0, {1, 1, 1}}, {0.3f, {1.4f, 1.4f, 1.4f}}, {0.6f, {1, 1, 1}}});
  CasualStage::Looping(marker, pulse, false);
  return marker;
}

sv::GameObject& Ring(sv::Transform* basket) {
  sv::GameObject& ring = *sv::GameObject::Create("Ring", basket);
  ring.SetTag("ring");
  ring.transform()->SetLocalPosition(ArcadeCourt::kRing);
  for (int i = 0; i < kRingColliders; ++i) {
    // Sixteen small spheres, 22.5 degrees apart, stand in for the rim and leave the middle open
    // for the ball. Each carries the ring tag itself because each is an object of its own.
    const float angle = 2 * sv::Mathf::PI * static_cast<float>(i) / kRingColliders;
    sv::GameObject& rim = *sv::GameObject::Create("Rim", ring.transform());
    rim.SetTag("ring");
    rim.transform()->SetLocalPosition(
        {ArcadeCourt::kRingRadius * std::cos(angle), 0, ArcadeCourt::kRingRadius * std::sin(angle)});
    rim.AddComponent<sv::SphereCollider>()->SetRadius(0.035f);
  }
  auto& hoop = *ring.AddComponent<sv::LineRenderer>();
  // Points in local space make the drawn hoop follow a sliding basket. With loop on, the last
  // point joins the first, so the 32 points need no repeated one at the end.
  hoop.useWorldSpace = false;
  hoop.loop = true;
  hoop.startWidth = hoop.endWidth = 0.06f;
  hoop.startColor = hoop.endColor = kOrange;
  hoop.SetPositionCount(kRingPoints);
  for (int i = 0; i < kRingPoints; ++i) {
    const float angle = 2 * sv::Mathf::PI * static_cast<float>(i) / kRingPoints;
    hoop.SetPosition(i, {ArcadeCourt::kRingRadius * std::cos(angle), 0,
                         ArcadeCourt::kRingRadius * std::sin(angle)});
  }
  ring.AddComponent<sv::AudioSource>()->clip = sv::AudioClip::Load("Sound/RingHit");
  return ring;
}

void Board(sv::Transform* basket) {
  const float z = ArcadeCourt::kRing.z + ArcadeCourt::kRingRadius + 0.15f;
  Box("Backboard", basket, {0, 5.05f, z}, {1.8f, 1.15f, 0.06f}, Color::white());
  // The red square over the ring, and the board's dark rim.
  const float front = z - 0.035f;
  // The board is 0.06 thick, so its front face is at z - 0.03. Strips 0.01 thick centred at z -
  // 0.035 lie flush on that face instead of flickering inside it.
  const Vector3 square{0, 4.86f, front};
  for (const auto& [offset, size] :
       {std::pair{Vector3(0, 0.21f, 0), Vector3(0.62f, 0.04f, 0.01f)},
        std::pair{Vector3(0, -0.21f, 0), Vector3(0.62f, 0.04f, 0.01f)},
        std::pair{Vector3(-0.29f, 0, 0), Vector3(0.04f, 0.46f, 0.01f)},
        std::pair{Vector3(0.29f, 0, 0), Vector3(0.04f, 0.46f, 0.01f)}}) {
    CasualStage::Shape(PrimitiveType::Cube, "Square", basket, square + offset, size, kBoardRed);
  }
  // The rim is 0.08 larger each way, but its front is at z - 0.015, behind the board's face, so
  // just a border of 0.04 shows around it.
  CasualStage::Shape(PrimitiveType::Cube, "BoardRim", basket, {0, 5.05f, z + 0.01f},
                     {1.88f, 1.23f, 0.05f}, kRail);
  CasualStage::Shape(PrimitiveType::Cube, "Bracket", basket,
                     {0, ArcadeCourt::kRing.y - 0.03f, z - 0.12f}, {0.1f, 0.04f, 0.2f}, kOrange);
  CasualStage::Shape(PrimitiveType::Cylinder, "Pole", basket, {0, 3.6f, z + 0.35f},
                     {0.14f, 1.6f, 0.14f}, {0.5f, 0.52f, 0.56f});
}

sv::Cloth& Net(sv::Transform* basket) {
  sv::GameObject& net = *sv::GameObject::Create("Net", basket);
  net.transform()->SetLocalPosition(ArcadeCourt::kRing);
  auto& cloth = *net.AddComponent<sv::Cloth>();
  // The net starts 0.02 inside the ring's radius. NetLines gets the same ring and segment counts
  // as the cloth, and they must stay equal for the cords to match its points.
  cloth.MakeNet(ArcadeCourt::kRingRadius - 0.02f, 0.31f, 0.5f, ArcadeCourt::kNetRings,
                ArcadeCourt::kNetSegments);
  auto& cords = *net.AddComponent<NetLines>();
  cords.cloth = &cloth;
  cords.rings = ArcadeCourt::kNetRings;
  cords.segments = ArcadeCourt::kNetSegments;
  return cloth;
}

void BuildBall(sv::GameObject& root) {
  root.SetTag(Arcade_BSKBall::kTag);
  // The sphere primitive has a diameter of 1, so the scale is twice the radius.
  root.transform()->SetLocalScale(Vector3::one() * (2 * ArcadeCourt::kBallRadius));
  root.AddComponent<sv::MeshFilter>(sv::Mesh::Primitive(PrimitiveType::Sphere));
  root.AddComponent<sv::MeshRenderer>()->SetSharedMaterial(
      hub::BallLooks::Material(hub::BallKind::Basketball));
  auto& sphere = *root.AddComponent<sv::SphereCollider>();
  sv::PhysicMaterial bounce;
  bounce.bounciness = 0.55f;
  sphere.SetMaterial(bounce);
  auto& body = *root.AddComponent<sv::Rigidbody>();
  body.SetMass(1);
  body.SetAngularDrag(0.3f);
  // Continuous detection keeps a fast ball from passing through the thin walls and small rim
  // spheres between two physics steps.
  body.SetCollisionDetectionMode(sv::CollisionDetectionMode::Continuous);
  root.AddComponent<sv::AudioSource>()->clip = sv::AudioClip::Load("Sound/BallBounce");
  root.AddComponent<Arcade_BSKBall>();
}

}  // namespace

const Vector3 ArcadeCourt::kRing{0, 4.6f, 5.0f};
const Vector3 ArcadeCourt::kEye{0, 3.6f, -4.8f};
const Vector3 ArcadeCourt::kLook{0, 0.06f, 1};

void ArcadeCourt::BuildLane() {
  Floor();
  // The extra 0.2 carries the walls 0.1 past each end of the floor, closing the corners.
  const float length = kBack - kFront + 0.2f;
  const float middle = (kFront + kBack) / 2;
  for (float side : {-1.0f, 1.0f}) {
    Box(side < 0 ? "wall_left" : "wall_right", nullptr, {side * kHalfWidth, 4.6f, middle},
        {0.06f, 6.4f, length}, kGlass);
    CasualStage::Shape(PrimitiveType::Cube, "SideRail", nullptr,
                       {side * kHalfWidth, kFloorAtFront + 0.1f, middle}, {0.1f, 0.2f, length},
                       kRail);
  }
  // This low lip reaches from 1.6 to 1.96, which is 0.26 above the floor's front edge, and stops
  // balls that roll down the slope.
  Box("wall_front", nullptr, {0, kFloorAtFront + 0.08f, kFront - 0.03f}, {2.5f, 0.36f, 0.06f}, kRail);
  Box("wall_top", nullptr, {0, 8, middle}, {2.5f, 0.1f, length}, kRail, false);
  Box("wall_back", nullptr, {0, 4.6f, kBack + 0.05f}, {2.5f, 6.4f, 0.1f}, {0.1f, 0.12f, 0.22f});
  // Far wider than the lane and well below it, this zone catches a ball that gets out on any side.
  Zone("deadZone", nullptr, {0, -2, middle}, {30, 1, 30}).SetTag("deadZone");
  Zone("PlayZone", nullptr, {0, 4.6f, middle}, {2 * kHalfWidth, 6.4f, length});
}

ArcadeCourt::Basket ArcadeCourt::BuildBasket(bool slides) {
  Basket basket;
  basket.root = sv::GameObject::Create("Basket")->transform();
  Board(basket.root);
  Ring(basket.root);
  basket.net = &Net(basket.root);
  // The zones sit above and below the ring without touching: 0.05 to 0.19 over it and 0.25 to 0.45
  // under it. A ball dropping through the hoop meets trigger1 first, and one coming up from below
  // meets trigger2 first.
  Zone("trigger1", basket.root, kRing + Vector3(0, 0.12f, 0), {0.62f, 0.14f, 0.62f});
  Zone("trigger2", basket.root, kRing + Vector3(0, -0.35f, 0), {0.36f, 0.2f, 0.36f});
  // A fixed basket gets no markers, so both marker fields keep the value Basket starts with.
  if (!slides) return basket;
  basket.leftMarker = &Marker("B1", basket.root, -1.05f, -1);
  basket.rightMarker = &Marker("B2", basket.root, 1.05f, 1);
  return basket;
}

std::vector<sv::MaterialPtr> ArcadeCourt::BallSkins() {
  std::vector<sv::MaterialPtr> skins;
  // The hue is (id - 2) / (kBallSkins - 1), so ball 2 starts at 0 and the last ball stays below 1,
  // which would be the same red again. Each pass renames and tints the material it gets, so it
  // relies on receiving a separate one per call.
  for (int id = 1; id <= kBallSkins; ++id) {
    sv::MaterialPtr skin = hub::BallLooks::Material(hub::BallKind::Basketball);
    skin->name = "Ball_" + std::to_string(id);
    // Ball 1 is the plain orange ball; the others tint it round the colour wheel.
    if (id > 1) skin->color = Color::HSVToRGB(static_cast<float>(id - 2) / (kBallSkins - 1), 0.55f, 1);
    skins.push_back(std::move(skin));
  }
  return skins;
}

void ArcadeCourt::RegisterBallTemplate() {
  // The check makes repeated calls harmless: the first registration stays.
  if (!sv::Templates::Has(kBallTemplate)) sv::Templates::Register(kBallTemplate, &BuildBall);
}

}  // namespace arcade

/*
 * Builds the park out of coloured boxes and a cylinder, and answers how far out the outfield wall
 * stands. Build names the collision layers, then lays the ground, the outfield and the foul
 * territory; these place their boxes through Block, often by way of Span, which turns two end
 * points into a box. WallDistance is the one curve behind both the built wall and KeepInside, so a
 * change to it moves the two together.
 */
#include "baseball/field/Ballpark.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "baseball/field/Ball.h"
#include "baseball/field/FieldingManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Material.h"
#include "platform/render/Primitives.h"
#include "platform/render/Renderer.h"

namespace baseball {

namespace {

using sv::Color;
using sv::Vector3;

// The names in Ball::kLayerNames take slots 20 to 25 by their index, each only if the name has no
// slot yet.
constexpr int kFirstLayer = 20;
constexpr int kWallSegments = 18;
const Color kGrass{0.27f, 0.55f, 0.24f}, kInfieldGrass{0.32f, 0.62f, 0.28f},
    kDirt{0.72f, 0.52f, 0.33f}, kChalk{0.96f, 0.96f, 0.93f}, kWall{0.1f, 0.3f, 0.2f},
    kPole{0.95f, 0.82f, 0.1f}, kStands{0.45f, 0.47f, 0.55f}, kSeats{0.62f, 0.18f, 0.16f};

int Layer(const char* name) { return sv::LayerMask::NameToLayer(name); }

// A box drawn in a colour; with a layer it also collides.
sv::GameObject& Block(const std::string& name, const Vector3& at, const Vector3& size, float yaw,
                      const Color& color, int layer = -1) {
  sv::GameObject& go = *sv::Primitives::Create(sv::PrimitiveType::Cube, name);
  go.transform()->SetPosition(at);
  go.transform()->SetEulerAngles({0, yaw, 0});
  go.transform()->SetLocalScale(size);
  go.GetComponent<sv::Renderer>()->material()->color = color;
  // A negative result from Layer, for a name with no slot, also ends up here and leaves the box
  // without this collider.
  if (layer >= 0) {
    go.AddComponent<sv::BoxCollider>();
    go.SetLayer(layer);
  }
  return go;
}

// A box from a to b on the ground (a wall or a line), `height` tall and `depth` thick.
sv::GameObject& Span(const std::string& name, const Vector3& a, const Vector3& b, float height,
                     float depth, const Color& color, int layer = -1) {
  const Vector3 d = b - a;
  // Yaw is measured from +z toward +x, so the box's local z runs from a to b: d = (95, 0, 0) gives
  // 90 degrees. A height difference between the ends does not tilt the box.
  const float yaw = std::atan2(d.x, d.z) * sv::Mathf::Rad2Deg;
  return Block(name, (a + b) / 2 + Vector3(0, height / 2, 0), {depth, height, d.magnitude()}, yaw,
               color, layer);
}

Vector3 OnArc(float angle, float distance) {
  return FieldingManager::HitDirection(angle) * distance;
}

void NameLayers() {
  for (int i = 0; i < 6; ++i) {
    if (sv::LayerMask::NameToLayer(Ball::kLayerNames[i]) < 0) {
      sv::LayerMask::SetLayerName(kFirstLayer + i, Ball::kLayerNames[i]);
    }
  }
}

void Ground() {
  // One unit thick and centred at -0.5, which puts the top face at height 0.
  Block("Ground", {30, -0.5f, 30}, {400, 1, 400}, 0, kGrass, Layer("CollisionGround"));
  const Vector3 centre = FieldingManager::BasePositions[2] / 2;
  // Flat pieces are stacked in tiny height steps so their faces do not flicker through each other:
  // the dirt's top is at 0.01, the infield grass's at 0.015.
  Block("Infield Dirt", centre + Vector3(0, 0.005f, 0), {30, 0.01f, 30}, 0, kDirt);
  Block("Infield Grass", centre + Vector3(0, 0.01f, 0), {21, 0.01f, 21}, 0, kInfieldGrass);
  Block("Home Dirt", {0, 0.006f, 0}, {6, 0.01f, 6}, 45, kDirt);
  sv::GameObject& mound = *sv::Primitives::Create(sv::PrimitiveType::Cylinder, "Mound");
  mound.transform()->SetPosition(FieldingManager::PitchingRubberPos + Vector3(0, 0.02f, 0));
  mound.transform()->SetLocalScale({3.6f, 0.04f, 3.6f});
  mound.GetComponent<sv::Renderer>()->material()->color = kDirt;
  Block("Rubber", FieldingManager::PitchingRubberPos + Vector3(0, 0.07f, 0), {0.6f, 0.02f, 0.15f}, 45, kChalk);
  for (int base = 1; base <= 3; ++base) {
    Block("Base " + std::to_string(base), FieldingManager::BasePositions[base] + Vector3(0, 0.05f, 0),
          {0.45f, 0.08f, 0.45f}, 45, kChalk);
  }
  Block("Home Plate", {0, 0.02f, 0}, {0.45f, 0.02f, 0.45f}, 45, kChalk);
  Span("First Base Line", {0, 0.012f, 0}, OnArc(0, Ballpark::kWallAtLines), 0.01f, 0.12f, kChalk);
  Span("Third Base Line", {0, 0.012f, 0}, OnArc(90, Ballpark::kWallAtLines), 0.01f, 0.12f, kChalk);
  // Side -1 centres its box at (0.5, 0.013, -0.5) and side 1 at (-0.8, 0.013, 0.8).
  for (float side : {-1.0f, 1.0f}) {
    // The batter's boxes either side of the plate.
    const Vector3 box = Vector3(-0.15f, 0.013f, 0.15f) + Vector3(-1, 0, 1) * (0.65f * side);
    Block(side < 0 ? "Left Batter Box" : "Right Batter Box", box, {1.1f, 0.01f, 1.8f}, 45, kChalk);
    // Smaller by 0.12 each way and 0.001 higher, this covers the chalk box except for a border
    // 0.06 wide.
    Block("Box Inside", box + Vector3(0, 0.001f, 0), {0.98f, 0.01f, 1.68f}, 45, kDirt);
  }
}

void OutfieldWall() {
  const int fair = Layer("CollisionInFieldWall"), homeRun = Layer("CollisionHomerun");
  for (int i = 0; i < kWallSegments; ++i) {
    // Each piece covers 5 degrees, and its end angle is the next one's start, so the straight
    // pieces meet without gaps.
    const float a0 = 90.0f * i / kWallSegments, a1 = 90.0f * (i + 1) / kWallSegments;
    const Vector3 p0 = OnArc(a0, Ballpark::WallDistance(a0)), p1 = OnArc(a1, Ballpark::WallDistance(a1));
    Span("Outfield Wall", p0, p1, Ballpark::kWallHeight, 0.6f, kWall, fair);
    // The home-run zone: over and behind the wall.
    const Vector3 out0 = OnArc(a0, Ballpark::WallDistance(a0) + 4);
    const Vector3 out1 = OnArc(a1, Ballpark::WallDistance(a1) + 4);
    // The zone starts at the wall's top and rises from 3 to 43, so a ball below that height meets
    // the wall's layer first. It is 7 deep and centred 4 out, which leaves its near face 0.5 past
    // the wall line. It collides but is not drawn.
    Span("Home Run Zone", out0 + Vector3(0, Ballpark::kWallHeight, 0), out1 + Vector3(0, Ballpark::kWallHeight, 0),
         40, 7, kStands, homeRun)
        .GetComponent<sv::Renderer>()->SetEnabled(false);
    Span("Stands", OnArc(a0, Ballpark::WallDistance(a0) + 10), OnArc(a1, Ballpark::WallDistance(a1) + 10), 9, 12,
         i % 2 ? kStands : kSeats);
  }
  for (float angle : {0.0f, 90.0f}) {
    Block("Foul Pole", OnArc(angle, Ballpark::kWallAtLines) + Vector3(0, 8, 0), {0.3f, 16, 0.3f}, 0, kPole,
          Layer("CollisionPole"));
  }
}

// Foul walls from each pole back round behind home plate, the zone beyond them, and stands.
void FoulTerritory() {
  const int wall = Layer("CollisionFoulWall"), over = Layer("CollisionFoul");
  constexpr float back = Ballpark::kFoulWallBehindHome;
  // With angle 0 along x, as KeepInside reads it, the path runs (95, 0), (95, -18), (-18, -18),
  // (-18, 95), (0, 95) in x and z.
  const Vector3 corners[] = {OnArc(0, Ballpark::kWallAtLines) + Vector3(0, 0, -back),
                             Vector3(-back, 0, -back),
                             OnArc(90, Ballpark::kWallAtLines) + Vector3(-back, 0, 0)};
  const Vector3 poles[] = {OnArc(0, Ballpark::kWallAtLines), OnArc(90, Ballpark::kWallAtLines)};
  const Vector3 path[] = {poles[0], corners[0], corners[1], corners[2], poles[1]};
  for (int i = 0; i + 1 < 5; ++i) {
    const Vector3 out = (i == 0 || i == 1) ? Vector3(0, 0, -6) : Vector3(-6, 0, 0);
    // The second piece's far end moves out on both axes, from (-18, -18) to (-24, -24), so its
    // zone reaches round the corner behind home plate.
    const Vector3 out2 = (i == 1) ? Vector3(-6, 0, -6) : out;
    Span("Foul Wall", path[i], path[i + 1], 1.5f, 0.5f, kWall, wall);
    Span("Foul Zone", path[i] + out + Vector3(0, 1.5f, 0), path[i + 1] + out2 + Vector3(0, 1.5f, 0), 20, 6,
         kStands, over)
        .GetComponent<sv::Renderer>()->SetEnabled(false);
    Span("Foul Stands", path[i] + out * 2, path[i + 1] + out2 * 2, 6, 8, i % 2 ? kSeats : kStands);
  }
}

}  // namespace

float Ballpark::WallDistance(float angle) {
  // The distance falls off with the square of the way from centre to a line: at 22.5 degrees
  // fromCentre is 0.5, giving 120 - 25 * 0.25 = 113.75. The angle is not clamped here.
  const float fromCentre = std::abs(angle - 45.0f) / 45.0f;
  return kWallAtCentre + (kWallAtLines - kWallAtCentre) * fromCentre * fromCentre;
}

void Ballpark::Build() {
  // This must come first, because the builders below look their layers up by name.
  NameLayers();
  Ground();
  OutfieldWall();
  FoulTerritory();
}

Vector3 Ballpark::KeepInside(const Vector3& point, float margin) {
  // The back limits are applied before the bearing is taken, so the wall check works on the
  // corrected point. With a margin of 2, x and z stop at -16.
  const float back = margin - kFoulWallBehindHome;
  Vector3 at(std::max(point.x, back), point.y, std::max(point.z, back));
  // Points in foul ground have bearings outside 0 to 90 and are held to the distance at the nearer
  // line.
  const float bearing = std::clamp(std::atan2(at.z, at.x) * sv::Mathf::Rad2Deg, 0.0f, 90.0f);
  const float reach = WallDistance(bearing) - margin;
  const float out = std::hypot(at.x, at.z);
  // Scaling both axes keeps the bearing: (100, 0, 100) with margin 5 lies 141.4 out against a
  // reach of 115 and becomes about (81.3, 0, 81.3). The margin must stay below 95 so that reach is
  // positive, which also keeps a zero distance out of the division.
  if (out > reach) {
    at.x *= reach / out;
    at.z *= reach / out;
  }
  return at;
}

}  // namespace baseball

#include "sports/axe/AxeLayouts.h"

#include <algorithm>
#include <array>
#include <string>

#include "hub/LevelManager.h"
#include "hub/ballpump/CasualStage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "sports/axe/BossScript.h"
#include "sports/axe/MovementScript.h"
#include "sports/axe/RandomTarget.h"

namespace axe {
namespace {

using hub::CasualStage;
using sv::Color;
using sv::PrimitiveType;
using sv::Vector3;

// Where groups and bombs stand, in the order they are taken, all within the reach of a throw.
constexpr std::array<std::array<float, 2>, 6> kSpots{
    {{-0.19f, 3.32f}, {0.19f, 3.32f}, {0, 3.12f}, {-0.19f, 3.02f}, {0.19f, 3.02f}, {0, 3.42f}}};
const Vector3 kFacing{90, 0, 0};  // a cylinder's axis along z
const Color kRed{0.86f, 0.12f, 0.1f};
const Color kCream{0.97f, 0.94f, 0.86f};
const Color kBomb{0.1f, 0.1f, 0.12f};
const Color kBossGreen{0.32f, 0.62f, 0.25f};
constexpr float kPieceMass = 8;
constexpr float kMoveX = 0.16f;
constexpr float kMoveSeconds = 1.3f;

// Back and forth along x, `dx` from where it stands, without end.
void Sway(sv::Transform& holder, float dx, bool keepsMoving) {
  auto& motion = *holder.gameObject()->AddComponent<MovementScript>();
  motion.X = true;
  motion.moveXVal = dx;
  motion.moveTime = kMoveSeconds;
  motion.dontDestroy = keepsMoving;
}

// A piece that stays put until an axe breaks it loose.
sv::GameObject& Piece(PrimitiveType type, const char* tag, sv::Transform& holder,
                      const Vector3& at, const Vector3& scale, const Color& color,
                      const Vector3& euler = {}) {
  sv::GameObject& piece = CasualStage::Shape(type, tag, &holder, at, scale, color, euler);
  piece.SetTag(tag);
  if (type == PrimitiveType::Sphere) {
    piece.AddComponent<sv::SphereCollider>();
  } else {
    piece.AddComponent<sv::BoxCollider>();
  }
  auto& body = *piece.AddComponent<sv::Rigidbody>();
  body.SetMass(kPieceMass);
  body.SetUseGravity(false);
  body.SetIsKinematic(true);
  return piece;
}

// A group root at `spot` with the holder its pieces hang from.
sv::Transform& Holder(const char* name, const char* tag, sv::Transform& parent, int spot) {
  sv::GameObject& root = *sv::GameObject::Create(name, &parent);
  if (tag) root.SetTag(tag);
  root.transform()->SetLocalPosition({kSpots[spot][0], kSpots[spot][1], AxeLayouts::kFaceZ});
  return *sv::GameObject::Create("Holder", root.transform())->transform();
}

// A bullseye: a cream disc with a red centre, both breaking away when struck.
void Target(sv::Transform& parent, int spot, bool moving) {
  sv::Transform& holder = Holder("TargetGroup", "TargetParent", parent, spot);
  Piece(PrimitiveType::Cylinder, "Target", holder, {}, {0.17f, 0.03f, 0.17f}, kCream, kFacing);
  Piece(PrimitiveType::Cylinder, "Target", holder, {0, 0, -0.035f}, {0.09f, 0.01f, 0.09f}, kRed,
        kFacing);
  if (moving) Sway(holder, spot % 2 == 0 ? kMoveX : -kMoveX, false);
}

// One group shown in one of the three spots below the upper pair, drawn as the level starts.
void RandomSpotTarget(sv::Transform& parent) {
  sv::GameObject& spots = *sv::GameObject::Create("RandomSpots", &parent);
  spots.AddComponent<RandomTarget>();
  for (int spot = 2; spot < 5; ++spot) Target(*spots.transform(), spot, false);
}

void Bomb(sv::Transform& parent, int spot, bool moving) {
  sv::Transform& holder = Holder("Bomb", nullptr, parent, spot);
  Piece(PrimitiveType::Sphere, "Danger", holder, {}, {0.13f, 0.13f, 0.13f}, kBomb);
  CasualStage::Shape(PrimitiveType::Cylinder, "Fuse", &holder, {0.03f, 0.08f, 0},
                     {0.015f, 0.03f, 0.015f}, {0.9f, 0.7f, 0.2f}, {0, 0, -30});
  if (moving) Sway(holder, kMoveX, false);
}

// A green face of four blocks with two eyes; the eyes are spared and go when it falls.
void Boss(sv::Transform& parent, int level) {
  sv::GameObject& root = *sv::GameObject::Create("Boss", &parent);
  root.SetTag("BossParent");
  root.transform()->SetLocalPosition({0, 3.22f, AxeLayouts::kFaceZ});
  auto& boss = *root.AddComponent<BossScript>();
  boss.health = 10 + 4 * static_cast<float>(level / 10);
  boss.damage = 4;
  boss.noOfAxeRequired = static_cast<int>((boss.health + boss.damage - 1) / boss.damage);
  sv::Transform& holder = *sv::GameObject::Create("Holder", root.transform())->transform();
  for (int i = 0; i < 4; ++i) {
    const Vector3 at{i % 2 == 0 ? -0.1f : 0.1f, i < 2 ? 0.1f : -0.1f, 0};
    Piece(PrimitiveType::Cube, "Boss", holder, at, {0.19f, 0.19f, 0.08f}, kBossGreen);
  }
  for (float x : {-0.08f, 0.08f}) {
    CasualStage::Shape(PrimitiveType::Sphere, "Eye", &holder, {x, 0.08f, -0.05f},
                       {0.06f, 0.06f, 0.03f}, Color::white())
        .SetTag("Player");
  }
  if (level >= 9) Sway(holder, kMoveX, true);
}

void Layout(sv::Transform& parent, int level) {
  if (AxeLayouts::HasBoss(level)) {
    Boss(parent, level);
    return;
  }
  const int groups = AxeLayouts::Groups(level);
  const bool randomLast = level >= AxeLayouts::kRandomFrom;
  for (int g = 0; g < groups; ++g) {
    if (randomLast && g == groups - 1) {
      RandomSpotTarget(parent);
    } else {
      Target(parent, g, level >= 2 && (g + level) % 2 == 0);
    }
  }
  if (AxeLayouts::HasBomb(level)) Bomb(parent, randomLast ? 5 : 2, level >= 12);
}

}  // namespace

int AxeLayouts::Groups(int level) { return std::min(1 + level / 3, 3); }

void AxeLayouts::Build(hub::LevelManager& manager) {
  for (int level = 0; level < kCount; ++level) {
    sv::GameObject& layout =
        *sv::GameObject::Create("Level" + std::to_string(level + 1), manager.transform());
    Layout(*layout.transform(), level);
    layout.SetActive(false);
    manager.levels.push_back(&layout);
  }
}

}  // namespace axe

/*
 * Describes each toy as one table row of visible parts plus a simple collider shape, and builds
 * toys from those rows. Parts are laid out around the toy's middle, and both Model and Make raise
 * them by the row's half height so that the toy stands on its origin. Model gives only the looks;
 * Make calls it and then adds the collider. Size is worked out from the collider's measurements,
 * not from the parts, so the two must be kept in step when a row changes.
 */
#include "hub/pairdrop/PairToys.h"

#include <array>
#include <vector>

#include "hub/pairdrop/PairTable.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Color.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PrimitiveCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Mesh.h"

namespace hub {
namespace {

using sv::PrimitiveType;
using sv::Vector3;

constexpr Vector3 Even(float size) { return {size, size, size}; }

// One primitive of a toy, positioned from the toy's middle. The scale multiplies the primitive's
// own size: cubes and spheres are one unit across, but cylinders and capsules are two units tall,
// so the Can's y scale of 0.4 makes it 0.8 high.
struct Part {
  PrimitiveType shape;
  Vector3 position;
  Vector3 scale;
  Vector3 euler;
  sv::Color color;
};

// A box, a sphere (radius in size.x) or a capsule (radius size.x, height size.y, along x when
// size.z is 0, else along y).
struct Fit {
  enum Shape { Box, Sphere, Capsule } shape;
  Vector3 size;
};

// `halfHeight` is the distance from the toy's middle down to its lowest point. If it is wrong, the
// toy floats above its origin or sinks below it.
struct Toy {
  const char* name;
  float halfHeight;
  Fit fit;
  std::vector<Part> parts;
};

const sv::Color kRed{0.9f, 0.15f, 0.15f};
const sv::Color kBlue{0.15f, 0.35f, 0.95f};
const sv::Color kGreen{0.15f, 0.7f, 0.25f};
const sv::Color kPink{1.0f, 0.45f, 0.75f};
const sv::Color kGold{1.0f, 0.78f, 0.1f};
const sv::Color kOrange{1.0f, 0.5f, 0.05f};
const sv::Color kSnow{0.96f, 0.96f, 0.96f};
const sv::Color kPurple{0.6f, 0.25f, 0.85f};
const sv::Color kCream{0.95f, 0.88f, 0.7f};
const sv::Color kTeal{0.0f, 0.62f, 0.66f};
const sv::Color kSteel{0.55f, 0.57f, 0.6f};
const sv::Color kLime{0.62f, 0.9f, 0.12f};

// The rows must stay in the order of PairToys::Kind, because a kind is used directly as the index.
// A kind added without a row would still compile, with a null name and no parts. The table is
// built on the first call and shared after that.
const std::array<Toy, PairToys::kKinds>& Toys() {
  // clang-format off
  static const std::array<Toy, PairToys::kKinds> toys{{
      {"Ball", 0.4f, {Fit::Sphere, {0.4f, 0, 0}},
       {{PrimitiveType::Sphere, {}, Even(0.8f), {}, kRed}}},
      {"Cube", 0.35f, {Fit::Box, Even(0.7f)},
       {{PrimitiveType::Cube, {}, Even(0.7f), {}, kBlue}}},
      {"Can", 0.4f, {Fit::Box, {0.6f, 0.8f, 0.6f}},
       {{PrimitiveType::Cylinder, {}, {0.6f, 0.4f, 0.6f}, {}, kGreen}}},
      {"Pill", 0.225f, {Fit::Capsule, {0.225f, 1.0f, 0}},
       {{PrimitiveType::Capsule, {}, {0.45f, 0.5f, 0.45f}, {0, 0, 90}, kPink}}},
      {"Coin", 0.08f, {Fit::Box, {0.9f, 0.16f, 0.9f}},
       {{PrimitiveType::Cylinder, {}, {0.9f, 0.08f, 0.9f}, {}, kGold}}},
      {"Bar", 0.15f, {Fit::Box, {1.1f, 0.3f, 0.3f}},
       {{PrimitiveType::Cube, {}, {1.1f, 0.3f, 0.3f}, {}, kOrange}}},
      {"Snowman", 0.44f, {Fit::Capsule, {0.28f, 0.88f, 1}},
       {{PrimitiveType::Sphere, {0, -0.16f, 0}, Even(0.56f), {}, kSnow},
        {PrimitiveType::Sphere, {0, 0.25f, 0}, Even(0.38f), {}, kSnow},
        {PrimitiveType::Cylinder, {0, 0.26f, -0.2f}, {0.07f, 0.06f, 0.07f}, {90, 0, 0}, kOrange}}},
      {"Mushroom", 0.35f, {Fit::Box, {0.8f, 0.7f, 0.8f}},
       {{PrimitiveType::Cylinder, {0, -0.15f, 0}, {0.3f, 0.2f, 0.3f}, {}, kCream},
        {PrimitiveType::Sphere, {0, 0.125f, 0}, {0.8f, 0.45f, 0.8f}, {}, kPurple}}},
      {"Dumbbell", 0.21f, {Fit::Capsule, {0.21f, 1.26f, 0}},
       {{PrimitiveType::Cylinder, {}, {0.16f, 0.4f, 0.16f}, {0, 0, 90}, kSteel},
        {PrimitiveType::Sphere, {-0.42f, 0, 0}, Even(0.42f), {}, kTeal},
        {PrimitiveType::Sphere, {0.42f, 0, 0}, Even(0.42f), {}, kTeal}}},
      {"Tower", 0.45f, {Fit::Box, {0.6f, 0.9f, 0.6f}},
       {{PrimitiveType::Cube, {0, -0.15f, 0}, Even(0.6f), {}, kLime},
        {PrimitiveType::Cube, {0, 0.3f, 0}, Even(0.34f), {0, 45, 0}, kLime}}},
  }};
  // clang-format on
  return toys;
}

// Adds the collider that the fit asks for and returns it as the common base type, so Make can
// centre it without knowing its shape.
sv::PrimitiveCollider& AddCollider(const Fit& fit, sv::GameObject& toy) {
  switch (fit.shape) {
    case Fit::Box: {
      auto& box = *toy.AddComponent<sv::BoxCollider>();
      box.SetSize(fit.size);
      return box;
    }
    case Fit::Sphere: {
      auto& sphere = *toy.AddComponent<sv::SphereCollider>();
      sphere.SetRadius(fit.size.x);
      return sphere;
    }
    case Fit::Capsule: {
      auto& capsule = *toy.AddComponent<sv::CapsuleCollider>();
      capsule.SetRadius(fit.size.x);
      capsule.SetHeight(fit.size.y);
      // For a capsule, size.z is a flag and not a length: 0 lays it along x, as for the Pill, and
      // anything else stands it along y, as for the Snowman.
      capsule.SetDirection(fit.size.z == 0 ? 0 : 1);
      return capsule;
    }
  }
  // The cases above cover every shape, so only a value outside the enum gets here.
  return *toy.AddComponent<sv::BoxCollider>();
}

}  // namespace

const char* PairToys::Name(Kind kind) { return Toys()[kind].name; }

Vector3 PairToys::Size(Kind kind) {
  const Fit& fit = Toys()[kind].fit;
  // Round fits store a radius, so it is doubled to get a width; the Ball's 0.4 becomes 0.8 on each
  // side.
  const float across = 2 * fit.size.x;
  switch (fit.shape) {
    case Fit::Box:
      return fit.size;
    case Fit::Sphere:
      return Even(across);
    case Fit::Capsule:
      // The height already includes the rounded ends. The lying Pill gives 1.0 by 0.45 by 0.45,
      // and the standing Snowman 0.56 by 0.88 by 0.56.
      return fit.size.z == 0 ? Vector3(fit.size.y, across, across)
                             : Vector3(across, fit.size.y, across);
  }
  return {};
}

void PairToys::Model(Kind kind, sv::Transform& parent) {
  // Brings the lowest point to y = 0. The Snowman's lower ball has its centre at -0.16 and a
  // radius of 0.28; raised by 0.44, the centre is at 0.28 and the ball touches the origin's plane.
  const Vector3 lift{0, Toys()[kind].halfHeight, 0};
  for (const Part& part : Toys()[kind].parts) {
    PairTable::Piece(part.shape, {}, parent, part.position + lift, part.scale, part.color,
                     part.euler);
  }
}

sv::GameObject& PairToys::Make(Kind kind, sv::Transform* parent) {
  sv::GameObject& toy = *sv::GameObject::Create(Name(kind), parent);
  Model(kind, *toy.transform());
  // The collider takes the same lift as the parts; without it, it would sit half below the visible
  // toy.
  AddCollider(Toys()[kind].fit, toy).SetCenter({0, Toys()[kind].halfHeight, 0});
  return toy;
}

}  // namespace hub

/*
 * Registers one builder per template name; a builder receives the root object and adds shapes,
 * colliders and scripts to it. The templates refer to each other by name: the ball carries the
 * names of its bounce, out and crater marks, which are created separately when needed. Register
 * therefore has to run before the match creates any of these objects.
 */
#include "sports/tennis/TennisTemplates.h"

#include "hub/ballpump/CasualStage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/figure/FigureProps.h"
#include "platform/math/Random.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "sports/effects/BurstEffect.h"
#include "sports/tennis/CourtLayout.h"
#include "sports/tennis/Lifetime.h"
#include "sports/tennis/PowerupBall.h"
#include "sports/tennis/TennisBall.h"

namespace tennis {
namespace {

using sv::Color;
using sv::PrimitiveType;

const Color kBallYellow{0.85f, 1.0f, 0.15f};
const Color kFire{1.0f, 0.45f, 0.05f};

void Paint(sv::GameObject& object, PrimitiveType type, const sv::Vector3& scale,
           const Color& color) {
  // The look sits on a child, so its scale does not touch the root or the root's collider.
  sv::GameObject& shape = *sv::Primitives::Create(type, "Shape", object.transform());
  shape.transform()->SetLocalScale(scale);
  auto& material = *shape.GetComponent<sv::MeshRenderer>()->material();
  material.color = color;
  if (color.a < 1) material.SetShader("Legacy Shaders/Transparent/Diffuse");
}

void Ball(sv::GameObject& root) {
  root.SetTag(TennisBall::kTag);
  const float d = CourtLayout::kBallDiameter;
  // The root carries the diameter, so child sizes are multiples of it: flames at 1.7 are 1.7 balls
  // wide.
  root.transform()->SetLocalScale({d, d, d});
  Paint(root, PrimitiveType::Sphere, {1, 1, 1}, kBallYellow);
  sv::PhysicMaterial bouncy;
  bouncy.bounciness = 0.75f;
  bouncy.dynamicFriction = bouncy.staticFriction = 0.3f;
  root.AddComponent<sv::SphereCollider>()->SetMaterial(bouncy);
  auto& body = *root.AddComponent<sv::Rigidbody>();
  body.SetMass(0.06f);
  // Continuous detection keeps a small, fast ball from passing through thin colliders between two
  // physics steps.
  body.SetCollisionDetectionMode(sv::CollisionDetectionMode::ContinuousDynamic);
  // A new ball hangs where it is made until a racket sends it off.
  body.SetIsKinematic(true);
  auto& ball = *root.AddComponent<TennisBall>();
  ball.rb = &body;
  ball.offset = d / 2;
  ball.ballEffect = {TennisTemplates::kBounceMark};
  ball.wrongSideEffect = {TennisTemplates::kOutMark};
  ball.brokenFloor = {TennisTemplates::kCrater};
  auto& flames = *sv::GameObject::Create("Flames", root.transform());
  Paint(flames, PrimitiveType::Sphere, {1.7f, 1.7f, 1.7f}, {1, 0.3f, 0, 0.55f});
  ball.flames = &flames;
  ball.flameMat = sv::FigureProps::Paint(kFire);
  // Child 0 is the yellow sphere, because it was painted before the flames were added; swapping
  // that order would pick the wrong renderer.
  ball.look = root.transform()->GetChild(0)->gameObject()->GetComponent<sv::MeshRenderer>();
}

void Mark(sv::GameObject& root, float width, const Color& color, float seconds) {
  Paint(root, PrimitiveType::Cylinder, {width, 0.004f, width}, color);
  root.AddComponent<Lifetime>()->lifetime = seconds;
}

void Powerup(sv::GameObject& root) {
  Paint(root, PrimitiveType::Sphere, {0.45f, 0.45f, 0.45f}, kFire);
  Paint(root, PrimitiveType::Sphere, {0.62f, 0.62f, 0.62f}, {1, 0.8f, 0.1f, 0.35f});
  auto& zone = *root.AddComponent<sv::SphereCollider>();
  // The zone reaches past the visible glow, whose radius is 0.31, so a near miss still counts; as
  // a trigger it does not deflect the ball.
  zone.SetRadius(0.45f);
  zone.SetIsTrigger(true);
  root.AddComponent<PowerupBall>();
}

void Visitor(sv::GameObject& root) {
  // Any hue is allowed, but the saturation and brightness limits keep shirts from turning out grey
  // or nearly black.
  const Color shirt = sv::Random::ColorHSV(0, 1, 0.5f, 0.9f, 0.6f, 1);
  Paint(root, PrimitiveType::Capsule, {0.4f, 0.4f, 0.4f}, shirt);
  auto& head = *sv::GameObject::Create("Head", root.transform());
  head.transform()->SetLocalPosition({0, 0.55f, 0});
  Paint(head, PrimitiveType::Sphere, {0.28f, 0.28f, 0.28f}, {0.85f, 0.66f, 0.5f});
}

}  // namespace

void TennisTemplates::Register() {
  sv::Templates::Register(kBall, Ball);
  sv::Templates::Register(kBounceMark, [](sv::GameObject& root) {
    Mark(root, 0.22f, {0.9f, 0.95f, 0.8f}, 2.5f);
  });
  sv::Templates::Register(kOutMark, [](sv::GameObject& root) {
    Mark(root, 0.35f, {0.95f, 0.1f, 0.1f}, 3);
  });
  sv::Templates::Register(kCrater, [](sv::GameObject& root) {
    Mark(root, 1.0f, {0.12f, 0.08f, 0.06f}, 4);
  });
  sv::Templates::Register(kPowerup, Powerup);
  sv::Templates::Register(kVisitor, Visitor);
  sports::BurstEffect::Register({kBrokenTarget, {0.9f, 0.15f, 0.12f}, 24, 3});
}

}  // namespace tennis

/*
 * Builds the pairing games' surroundings in code: camera and lighting, the table, coloured shapes
 * and spark bursts. Stage, Table and Sparkle place their objects in world space, while Piece works
 * in the local space of the parent it is given. No state is kept between calls, so calling Stage
 * or Table twice leaves two sets of objects in the scene.
 */
#include "hub/pairdrop/PairTable.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderSettings.h"

namespace hub {
namespace {

constexpr float kTableThickness = 0.5f;

}  // namespace

sv::Camera& PairTable::Stage(const Look& look) {
  sv::GameObject& eye = *sv::GameObject::Create("Main Camera");
  eye.SetTag("MainCamera");
  auto& camera = *eye.AddComponent<sv::Camera>();
  camera.backgroundColor = look.background;
  eye.transform()->SetPosition(look.eye);
  // The eye must already be in position, because the direction to the target is worked out from
  // there.
  eye.transform()->LookAt(look.target);

  sv::GameObject& sun = *sv::GameObject::Create("Directional Light");
  sun.AddComponent<sv::Light>()->intensity = 0.95f;
  sun.transform()->SetEulerAngles({55, -30, 0});
  sv::RenderSettings::Active().ambientLight = {0.45f, 0.45f, 0.48f, 1};
  return camera;
}

sv::GameObject& PairTable::Table(const Top& top) {
  sv::GameObject& table = *sv::Primitives::Create(sv::PrimitiveType::Cube, "Table");
  // A cube is placed by its middle, so it sinks by half its thickness: a top face at y = 0 puts
  // the middle at -0.25 and the underside at -0.5.
  table.transform()->SetPosition(top.centre - sv::Vector3(0, kTableThickness / 2, 0));
  table.transform()->SetLocalScale({top.width, kTableThickness, top.depth});
  table.GetComponent<sv::MeshRenderer>()->material()->color = top.color;
  // Primitives bring no collider of their own, which is why Piece can serve for purely visible
  // shapes; the table needs this one to be solid.
  table.AddComponent<sv::BoxCollider>();
  return table;
}

sv::GameObject& PairTable::Piece(sv::PrimitiveType shape, const std::string& name,
                                 sv::Transform& parent, sv::Vector3 position, sv::Vector3 scale,
                                 const sv::Color& color, sv::Vector3 euler) {
  sv::GameObject& piece = *sv::Primitives::Create(shape, name, &parent);
  // Local values let the piece follow its parent when that moves, turns or changes size.
  piece.transform()->SetLocalPosition(position);
  piece.transform()->SetLocalEulerAngles(euler);
  piece.transform()->SetLocalScale(scale);
  piece.GetComponent<sv::MeshRenderer>()->material()->color = color;
  return piece;
}

sv::ParticleSystem& PairTable::Sparkle(const std::string& name, sv::Vector3 at, sv::Color color,
                                       int count) {
  sv::GameObject& object = *sv::GameObject::Create(name);
  object.transform()->SetPosition(at);
  auto& sparks = *object.AddComponent<sv::ParticleSystem>();
  // Without this the burst would go off by itself instead of waiting for its caller to play it.
  sparks.playOnAwake = false;
  sparks.burstCount = count;
  sparks.startSpeed = 3.5f;
  sparks.startSize = 0.22f;
  sparks.startLifetime = 0.8f;
  sparks.gravityModifier = 0.6f;
  sparks.startColor = color;
  return sparks;
}

}  // namespace hub

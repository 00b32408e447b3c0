/*
 * Builds a Bullet soft body from a cloth's rest mesh and carries positions between the two spaces.
 * The body's nodes live in world space and keep the order of the rest vertices, so one index names
 * the same vertex on both sides. PinAnchors writes the transform's pose into the pinned nodes, and
 * LocalVertices reads all nodes back.
 */
#include "platform/physics/ClothLink.h"

#include <BulletSoftBody/btSoftBody.h>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/BulletTags.h"
#include "platform/physics/Cloth.h"

namespace sv {
namespace {

// Friction of the cloth on what it catches, solver passes per step, and how far from a sphere
// a vertex already touches it (Bullet's default suits sheets metres wide, not nets).
constexpr float kFriction = 0.5f;
constexpr int kIterations = 10;
constexpr float kMargin = 0.01f;

}  // namespace

ClothLink::ClothLink(Cloth& owner, btSoftBodyWorldInfo& info) : owner(owner) {
  const Transform* t = owner.transform();
  std::vector<btVector3> at;
  for (const Vector3& v : owner.restVertices()) at.push_back(ToBt(t->TransformPoint(v)));
  const std::vector<btScalar> weights(at.size(), 1.0f);
  body = std::make_unique<btSoftBody>(&info, static_cast<int>(at.size()), at.data(), weights.data());
  body->m_materials[0]->m_kLST = owner.stretchingStiffness();
  const std::vector<int>& tri = owner.triangles();
  for (size_t i = 0; i + 2 < tri.size(); i += 3) {
    // The last argument makes Bullet skip a link that already exists; an edge shared by two
    // triangles would otherwise be linked twice and be stiffer than the rest.
    body->appendLink(tri[i], tri[i + 1], nullptr, true);
    body->appendLink(tri[i + 1], tri[i + 2], nullptr, true);
    body->appendLink(tri[i + 2], tri[i], nullptr, true);
    body->appendFace(tri[i], tri[i + 1], tri[i + 2]);
  }
  if (owner.bendingStiffness() > 0) {
    btSoftBody::Material* bend = body->appendMaterial();
    bend->m_kLST = owner.bendingStiffness();
    body->generateBendingConstraints(2, bend);
  }
  body->m_cfg.kDP = owner.damping();
  body->m_cfg.kDF = kFriction;
  body->m_cfg.piterations = kIterations;
  body->getCollisionShape()->setMargin(kMargin);
  // The total is spread over all vertices before the pins lose their share. With 6 equal vertices,
  // 3 of them pinned, and a mass of 0.5, the free ones keep about 0.083 each, 0.25 together.
  body->setTotalMass(owner.mass());
  for (int i : owner.pinned()) body->setMass(i, 0);
  Tag(*body, BulletKind::Cloth, &owner);
}

ClothLink::~ClothLink() = default;

void ClothLink::PinAnchors() {
  const Transform* t = owner.transform();
  const std::vector<Vector3>& rest = owner.restVertices();
  for (int i : owner.pinned()) {
    btSoftBody::Node& node = body->m_nodes[i];
    node.m_x = ToBt(t->TransformPoint(rest[i]));
    // The previous position is set along with the current one, so a jump of the transform does not
    // turn into speed.
    node.m_q = node.m_x;
    node.m_v.setZero();
  }
}

std::vector<Vector3> ClothLink::LocalVertices() const {
  const Transform* t = owner.transform();
  std::vector<Vector3> local;
  for (int i = 0; i < body->m_nodes.size(); ++i) {
    local.push_back(t->InverseTransformPoint(FromBt(body->m_nodes[i].m_x)));
  }
  return local;
}

}  // namespace sv

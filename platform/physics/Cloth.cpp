/*
 * Holds a cloth's rest mesh and settings and decides when the physics world takes it in or lets it
 * go. Enabling, a new mesh and a new mass all end in Restart, which takes out the present link and
 * registers the cloth afresh. MakeNet only builds a mesh and hands it to SetMesh.
 */
#include "platform/physics/Cloth.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "platform/math/Mathf.h"
#include "platform/physics/ClothLink.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"

namespace sv {

Cloth::Cloth() = default;
Cloth::~Cloth() = default;

void Cloth::OnEnable() { Restart(); }

void Cloth::OnDisable() {
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->Remove(*this);
}

// A cloth without vertices is taken out and stays out, so setting an empty mesh removes it from
// the world.
void Cloth::Restart() {
  if (link_) PhysicsWorld::Get().Remove(*this);
  if (isActiveAndEnabled() && !rest_.empty()) PhysicsWorld::Get().Add(*this);
}

void Cloth::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles,
                    std::vector<int> pinned) {
  const int count = static_cast<int>(vertices.size());
  auto outside = [count](int i) { return i < 0 || i >= count; };
  // Checked before anything is stored, so a refused mesh leaves the old one in place. ClothLink
  // uses these indices without checking them again.
  if (triangles.size() % 3 != 0 || std::any_of(triangles.begin(), triangles.end(), outside) ||
      std::any_of(pinned.begin(), pinned.end(), outside)) {
    Debug::LogError("Cloth on " + gameObject()->name() + ": a triangle or pin names no vertex");
    return;
  }
  rest_ = std::move(vertices);
  triangles_ = std::move(triangles);
  pinned_ = std::move(pinned);
  Restart();
}

void Cloth::MakeNet(float topRadius, float bottomRadius, float height, int rings, int segments) {
  if (rings < 2 || segments < 3) {
    Debug::LogError("Cloth: a net needs at least 2 rings of 3 segments");
    return;
  }
  std::vector<Vector3> vertices;
  for (int r = 0; r < rings; ++r) {
    // Runs from 0 at the top ring to 1 at the bottom; the minimum of two rings keeps the divisor
    // above zero.
    const float t = static_cast<float>(r) / static_cast<float>(rings - 1);
    const float radius = Mathf::Lerp(topRadius, bottomRadius, t);
    for (int s = 0; s < segments; ++s) {
      const float angle = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
      vertices.emplace_back(radius * std::cos(angle), -height * t, radius * std::sin(angle));
    }
  }
  std::vector<int> triangles;
  for (int r = 0; r + 1 < rings; ++r) {
    for (int s = 0; s < segments; ++s) {
      // The corners of one quad: a and b on ring r, c and d below them. The modulo closes the
      // circle: with 3 segments, r = 0 and s = 2 give a = 2, b = 0, c = 5, d = 3, so the triangles
      // are 2 5 0 and 0 5 3.
      const int a = r * segments + s;
      const int b = r * segments + (s + 1) % segments;
      const int c = a + segments;
      const int d = b + segments;
      triangles.insert(triangles.end(), {a, c, b, b, c, d});
    }
  }
  std::vector<int> pinned(segments);
  for (int s = 0; s < segments; ++s) pinned[s] = s;
  SetMesh(std::move(vertices), std::move(triangles), std::move(pinned));
}

void Cloth::SetSphereColliders(std::vector<ClothSphereColliderPair> pairs) {
  spheres_ = std::move(pairs);
  if (link_) PhysicsWorld::Get().Rejoin(*this);
}

bool Cloth::Catches(const Collider& collider) const {
  return std::any_of(spheres_.begin(), spheres_.end(), [&](const ClothSphereColliderPair& p) {
    return p.first.get() == &collider || p.second.get() == &collider;
  });
}

std::vector<Vector3> Cloth::vertices() const { return link_ ? link_->LocalVertices() : rest_; }

void Cloth::SetMass(float mass) {
  // Bullet takes zero mass as immovable, so SetMass(0) stores 0.0001 instead.
  mass_ = std::max(mass, 1e-4f);
  Restart();
}

}  // namespace sv

/*
 * Gives static access to the physics world of the running application. Calls reach it through
 * Running; without an application, setters do nothing, getters answer with defaults and queries
 * find nothing. Queries turn the layer mask and trigger choice into a filter, then go through Cast
 * or Overlap to the world, which brings moved transforms up to date before it looks.
 */
#include "platform/physics/Physics.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "platform/core/Application.h"
#include "platform/core/Pointer.h"
#include "platform/physics/BoxShape.h"
#include "platform/physics/PhysicsWorld.h"

namespace sv {
namespace {

// Null only without an application: Get makes the physics world on first use, so even reading a
// setting can create it.
PhysicsWorld* Running() { return Application::Current() ? &PhysicsWorld::Get() : nullptr; }

QueryFilter FilterFor(const PhysicsWorld& world, int layerMask, QueryTriggerInteraction q) {
  // UseGlobal reads the world's setting at the time of the query; Ignore falls to the comparison
  // and gives false.
  const bool triggers = q == QueryTriggerInteraction::UseGlobal ? world.queriesHitTriggers()
                                                                : q == QueryTriggerInteraction::Collide;
  return {layerMask, triggers};
}

std::vector<RaycastHit> Cast(const Ray& ray, float maxDistance, int layerMask,
                             QueryTriggerInteraction q, bool all) {
  PhysicsWorld* world = Running();
  // The filter is built only in the branch where the world exists, as FilterFor needs one to read.
  return world ? world->CastRay(ray, maxDistance, FilterFor(*world, layerMask, q), all)
               : std::vector<RaycastHit>{};
}

std::vector<Collider*> Overlap(btCollisionShape& shape, const Pose& pose, int layerMask,
                               QueryTriggerInteraction q) {
  PhysicsWorld* world = Running();
  return world ? world->Overlap(shape, pose, FilterFor(*world, layerMask, q))
               : std::vector<Collider*>{};
}

}  // namespace

Vector3 Physics::gravity() {
  PhysicsWorld* world = Running();
  return world ? world->gravity() : PhysicsWorld::kDefaultGravity;
}

void Physics::SetGravity(const Vector3& gravity) {
  if (PhysicsWorld* world = Running()) world->SetGravity(gravity);
}

bool Physics::queriesHitTriggers() {
  PhysicsWorld* world = Running();
  // True without a world, the same default a new world starts with.
  return !world || world->queriesHitTriggers();
}

void Physics::SetQueriesHitTriggers(bool hit) {
  if (PhysicsWorld* world = Running()) world->SetQueriesHitTriggers(hit);
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (PhysicsWorld* world = Running()) world->IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
  PhysicsWorld* world = Running();
  // Layers outside 0 to 31 count as colliding in the matrix, so the answer for them is false.
  return world && !world->layers().Collide(layerA, layerB);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  const std::vector<RaycastHit> hits = Cast(ray, maxDistance, layerMask, triggers, false);
  // On a miss the caller's hit keeps its old contents.
  if (hits.empty()) return false;
  hit = hits.front();
  return true;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  return !Cast(ray, maxDistance, layerMask, triggers, false).empty();
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  return Raycast(Ray(origin, direction), hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
  return Raycast(Ray(origin, direction), maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
  return Cast(ray, maxDistance, layerMask, triggers, true);
}

bool Physics::RaycastScreenPoint(const Vector2& screen, RaycastHit& hit, float maxDistance,
                                 int layerMask, QueryTriggerInteraction triggers) {
  const std::optional<Ray> ray = Pointer::ScreenPointToRay(screen);
  // With no ray to cast, the test stops at its first half and hit is left alone.
  return ray && Raycast(*ray, hit, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
  // The shape lives on the stack and ends with this call.
  btSphereShape sphere(radius);
  return Overlap(sphere, {center, Quaternion::identity()}, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask,
                                           QueryTriggerInteraction triggers) {
  // The temporary box lasts until the full expression ends, which covers the whole query.
  return Overlap(*MakeBoxShape(halfExtents), {center, orientation}, layerMask, triggers);
}

}  // namespace sv

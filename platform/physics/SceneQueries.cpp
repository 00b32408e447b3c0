/*
 * Runs ray and overlap queries on a Bullet world and returns the engine's own types. Each query
 * hands Bullet a callback object, which first skips objects by filter group, then maps what was
 * met to a Collider and asks QueryFilter::Accepts about its layer and trigger flag. CastRay sorts
 * the hits it gathered and converts them; OverlapShape returns its list as gathered.
 */
#include "platform/physics/SceneQueries.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "platform/physics/BulletMath.h"
#include "platform/physics/BulletTags.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"

namespace sv {
namespace {

// An endless ray is cast this far: well past any scene, still precise in floats.
constexpr float kFarthest = 1e5f;

struct RayCollector : btCollisionWorld::RayResultCallback {
  RayCollector(QueryFilter filter, bool all) : filter(filter), all(all) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    // Replaces Bullet's two-way test of groups and masks, so an object's own mask does not hide it
    // from a query.
    return (proxy->m_collisionFilterGroup & filter.groups()) != 0;
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    // A compound shape names the child it was hit through; a mesh names a triangle instead.
    const int part = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    Collider* collider = ColliderOf(*r.m_collisionObject, part);
    // Returning the fraction unchanged lets the ray go on, so a refused collider does not hide one
    // behind it.
    if (!collider || !filter.Accepts(*collider)) return m_closestHitFraction;
    // A normal given in the object's axes is turned into world axes; as a direction it takes the
    // rotation without the position.
    const btVector3 normal =
        normalInWorld ? r.m_hitNormalLocal
                      : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    const Found found{collider, r.m_hitFraction, normal.normalized()};
    m_collisionObject = r.m_collisionObject;
    if (all) {
      hits.push_back(found);
      // The ray is not shortened here, so hits farther along are still reported.
      return m_closestHitFraction;
    }
    hits.assign(1, found);
    // Shortening the ray to this hit limits what follows to nearer ones, each of which replaces
    // the last.
    m_closestHitFraction = r.m_hitFraction;
    return r.m_hitFraction;
  }

  struct Found {
    Collider* collider;
    float fraction;
    btVector3 normal;
  };
  QueryFilter filter;
  bool all;
  std::vector<Found> hits;
};

RaycastHit HitOf(Collider& collider, const Vector3& point, const Vector3& normal, float distance) {
  Rigidbody* body = collider.attachedRigidbody();
  Transform* transform = body ? body->transform() : collider.transform();
  return {point, normal, distance, &collider, body, transform, transform->gameObject()};
}

}  // namespace

bool QueryFilter::Accepts(const Collider& c) const {
  return LayerMask::Contains(layerMask, c.gameObject()->layer()) && (triggers || !c.isTrigger());
}

int QueryFilter::groups() const { return kSolidGroup | (triggers ? kTriggerGroup : 0); }

std::vector<RaycastHit> CastRay(btCollisionWorld& world, const Ray& ray, float maxDistance,
                                QueryFilter filter, bool all) {
  const float length = std::min(maxDistance, kFarthest);
  // Written as a negation so that a NaN distance also finds nothing, like zero and negative ones.
  if (!(length > 0)) return {};
  const btVector3 from = ToBt(ray.origin);
  const btVector3 to = ToBt(ray.GetPoint(length));
  RayCollector collector(filter, all);
  world.rayTest(from, to, collector);
  std::sort(collector.hits.begin(), collector.hits.end(),
            [](const auto& l, const auto& r) { return l.fraction < r.fraction; });
  std::vector<RaycastHit> hits;
  for (const auto& h : collector.hits) {
    // The fraction is of the length cast, not of maxDistance: an infinite ray is cast 100000 long,
    // so a fraction of 0.0005 is a distance of 50.
    const float distance = h.fraction * length;
    hits.push_back(HitOf(*h.collider, ray.GetPoint(distance), FromBt(h.normal), distance));
  }
  return hits;
}

std::vector<Collider*> OverlapShape(btCollisionWorld& world, btCollisionShape& shape,
                                    const Pose& pose, QueryFilter filter) {
  struct Collector : btCollisionWorld::ContactResultCallback {
    Collector(const btCollisionObject& probe, QueryFilter filter) : probe(probe), filter(filter) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      return (proxy->m_collisionFilterGroup & filter.groups()) != 0;
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* x, int, int,
                             const btCollisionObjectWrapper* y, int, int) override {
      // Bullet may pass the probe on either side of the pair; the other side is what was found.
      Collider* c = ColliderOf(x->getCollisionObject() == &probe ? y : x);
      // Bullet also reports points that are close but still apart, with a positive distance. One
      // pair can give several points, hence the search for a collider already listed.
      if (c && cp.getDistance() <= 0 && filter.Accepts(*c) &&
          std::find(found.begin(), found.end(), c) == found.end()) {
        found.push_back(c);
      }
      return 0;
    }
    const btCollisionObject& probe;
    QueryFilter filter;
    std::vector<Collider*> found;
  };
  // The probe is not added to the world and merely borrows the shape, which stays the caller's.
  btCollisionObject probe;
  probe.setCollisionShape(&shape);
  probe.setWorldTransform(ToBt(pose));
  Collector collector(probe, filter);
  world.contactTest(&probe, collector);
  return collector.found;
}

}  // namespace sv

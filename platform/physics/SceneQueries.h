#pragma once
#include <vector>

#include "platform/math/Ray.h"
#include "platform/physics/Pose.h"
#include "platform/physics/RaycastHit.h"

class btCollisionShape;
class btCollisionWorld;

namespace sv {

class Collider;

// What a query may find: colliders on the mask's layers, triggers only when asked.
struct QueryFilter {
  int layerMask;
  bool triggers;

  bool Accepts(const Collider& c) const;
  // The Bullet filter groups that can hold such colliders.
  int groups() const;
};

// Hits along the ray within maxDistance, nearest first; only the nearest unless `all`.
std::vector<RaycastHit> CastRay(btCollisionWorld& world, const Ray& ray, float maxDistance,
                                QueryFilter filter, bool all);
// The colliders that overlap the shape placed at `pose`, in the order the broadphase met them.
std::vector<Collider*> OverlapShape(btCollisionWorld& world, btCollisionShape& shape,
                                    const Pose& pose, QueryFilter filter);

}  // namespace sv

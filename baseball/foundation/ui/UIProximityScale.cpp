/*
 * On each update, measures the world-space gap to the proximity object on one axis and turns it
 * into a local scale.
 */
#include "baseball/foundation/ui/UIProximityScale.h"

#include <cmath>

#include "platform/core/Transform.h"

namespace baseball {

using namespace sv;

Vector3 UIProximityScale::ScaleAt(const Vector3& maxScale, const Vector3& minScale,
                                  float minScaleDistance, float distance) {
  if (distance > minScaleDistance) return minScale;
  if (minScaleDistance <= 0) return maxScale;
  // With maxScale 1, minScale 0.4 and a range of 1, a distance of 0.5 gives 1 - 0.6 * 0.5 = 0.7.
  return maxScale - (maxScale - minScale) * (distance / minScaleDistance);
}

void UIProximityScale::Start() { targetObject = transform(); }

void UIProximityScale::Update() {
  Transform* target = targetObject.get();
  Transform* from = proximityObject.get();
  if (!target || !from) return;
  const Vector3 a = target->position();
  const Vector3 b = from->position();
  const float distance =
      proximityAxis == ProximityAxis::X ? std::abs(a.x - b.x) : std::abs(a.y - b.y);
  target->SetLocalScale(ScaleAt(maxScale, minScale, minScaleDistance, distance));
}

}  // namespace baseball

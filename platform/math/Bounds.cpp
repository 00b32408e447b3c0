/*
 * Works on a box through its corners: the tests compare them axis by axis, and growing the box
 * merges corners and converts back through SetMinMax.
 */
#include "platform/math/Bounds.h"

namespace sv {

// Expects min not above max on any axis; from 2 to 6 gives extent 2 and centre 4.
void Bounds::SetMinMax(const Vector3& min, const Vector3& max) {
  extents = (max - min) * 0.5f;
  center = min + extents;
}

bool Bounds::Contains(const Vector3& point) const {
  const Vector3 low = min(), high = max();
  for (int i = 0; i < 3; ++i) {
    if (point[i] < low[i] || point[i] > high[i]) return false;
  }
  return true;
}

bool Bounds::Intersects(const Bounds& other) const {
  const Vector3 low = min(), high = max(), otherLow = other.min(), otherHigh = other.max();
  for (int i = 0; i < 3; ++i) {
    if (low[i] > otherHigh[i] || otherLow[i] > high[i]) return false;
  }
  return true;
}

void Bounds::Encapsulate(const Vector3& point) {
  SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
  // Two opposite corners are enough, since the box is aligned to the axes.
  Encapsulate(other.min());
  Encapsulate(other.max());
}

Vector3 Bounds::ClosestPoint(const Vector3& point) const {
  return Vector3::Min(Vector3::Max(point, min()), max());
}

}  // namespace sv

#pragma once
#include "platform/math/Vector3.h"

namespace sv {

// An axis-aligned box by its centre and half-size (extents). Contains and Intersects count the
// faces as inside.
struct Bounds {
  Vector3 center;
  Vector3 extents;

  constexpr Bounds() = default;
  Bounds(const Vector3& center, const Vector3& size) : center(center), extents(size * 0.5f) {}

  Vector3 size() const { return extents * 2.0f; }
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  void SetMinMax(const Vector3& min, const Vector3& max);

  bool Contains(const Vector3& point) const;
  bool Intersects(const Bounds& other) const;
  // Grows the box just enough to hold the point, or the other box.
  void Encapsulate(const Vector3& point);
  void Encapsulate(const Bounds& other);
  // Grows the size by amount along every axis (the extents by half of it).
  void Expand(float amount) { extents += Vector3::one() * (amount * 0.5f); }
  void Expand(const Vector3& amount) { extents += amount * 0.5f; }
  // The point on or inside the box nearest to point.
  Vector3 ClosestPoint(const Vector3& point) const;
};

}  // namespace sv

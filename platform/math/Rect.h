#pragma once
#include "platform/math/Vector2.h"

namespace sv {

// An axis-aligned rectangle by its corner (x, y) and its size. Contains and Overlaps treat the
// minimum edges as inside and the maximum edges as outside, so rectangles that only share an
// edge do not overlap. A negative width or height extends the other way from (x, y).
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float width, float height)
      : x(x), y(y), width(width), height(height) {}
  constexpr Rect(const Vector2& position, const Vector2& size)
      : x(position.x), y(position.y), width(size.x), height(size.y) {}

  static Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
    return {xmin, ymin, xmax - xmin, ymax - ymin};
  }

  float xMin() const { return Mathf::Min(x, x + width); }
  float yMin() const { return Mathf::Min(y, y + height); }
  float xMax() const { return Mathf::Max(x, x + width); }
  float yMax() const { return Mathf::Max(y, y + height); }
  Vector2 min() const { return {xMin(), yMin()}; }
  Vector2 max() const { return {xMax(), yMax()}; }
  Vector2 position() const { return {x, y}; }
  Vector2 size() const { return {width, height}; }
  Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

  bool Contains(const Vector2& point) const {
    return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
  }
  bool Overlaps(const Rect& other) const {
    return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() &&
           other.yMin() < yMax();
  }

  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace sv

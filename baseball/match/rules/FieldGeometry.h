#pragma once
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/math/Vector3.h"

namespace baseball::field_geometry {

// The nine fielders by their index in the fielding director's positions: 2..5 the infield,
// 6..8 the outfield.
inline constexpr int kPitcher = 0;
inline constexpr int kCatcher = 1;
inline constexpr int kFirstBase = 2;
inline constexpr int kSecondBase = 3;
inline constexpr int kThirdBase = 4;
inline constexpr int kShortstop = 5;
inline constexpr int kLeftField = 6;
inline constexpr int kCenterField = 7;
inline constexpr int kRightField = 8;

// The ground direction of a hit angle: 0 the first-base line (+x), 90 the third-base line (+z).
inline sv::Vector3 AngleDirection(float degrees) {
  const float radians = degrees * sv::Mathf::Deg2Rad;
  return sv::Vector3(std::cos(radians), 0, std::sin(radians));
}

inline float GroundLength(const sv::Vector3& v) { return std::sqrt(v.x * v.x + v.z * v.z); }

}  // namespace baseball::field_geometry

/*
 * Angle, random-choice and plane-geometry helpers that keep no state of their own. Angles go in
 * and out in degrees and are converted around the standard functions. The segment tests rest on
 * signed triangle areas, whose signs tell on which side of a line a point lies.
 */
#include "baseball/foundation/common/MathUtil.h"

#include <cmath>
#include <utility>

#include "platform/math/Random.h"

namespace baseball {
namespace {

constexpr float kDegToRad = 0.017453292f;
constexpr float kRadToDeg = 57.29578f;

// A point of the plane through `end` perpendicular to the unit direction d (d . q = d . end).
sv::Vector3 PointOnPlane(const sv::Vector3& d, const sv::Vector3& end) {
  // Two coordinates are set to 1 and the third is solved from the plane equation, dividing by a
  // component of d just tested as nonzero. The last case needs d.y nonzero, which a unit vector
  // guarantees once x and z are 0.
  const float k = sv::Vector3::Dot(d, end);
  if (d.z != 0) return {1, 1, (k - d.x - d.y) / d.z};
  if (d.x != 0) return {(k - d.y) / d.x, 1, 1};
  return {1, k / d.y, 1};
}

// The areas of p0 p1 against p2 and p3, and of p2 p3 against p0 and p1, when the segments
// meet; false when they are parallel or one lies wholly on one side of the other.
bool Straddle(const sv::Vector2& p0, const sv::Vector2& p1, const sv::Vector2& p2,
              const sv::Vector2& p3, float& a0, float& a1) {
  const float parallel = (p1.x - p0.x) * (p3.y - p2.y) - (p1.y - p0.y) * (p3.x - p2.x);
  if (parallel == 0) return false;
  // Equal signs put p2 and p3 on the same side of p0 p1. A zero product passes, so a touching
  // endpoint counts as meeting.
  if (MathUtil::area(p0, p1, p2) * MathUtil::area(p0, p1, p3) > 0) return false;
  // Both areas share the base p2 p3, so their sizes are proportional to the distances of p0 and p1
  // from that line.
  a0 = MathUtil::area(p0, p2, p3);
  a1 = MathUtil::area(p1, p2, p3);
  return a0 * a1 <= 0;
}

}  // namespace

float MathUtil::Cos(float degrees) { return std::cos(degrees * kDegToRad); }
float MathUtil::Sin(float degrees) { return std::sin(degrees * kDegToRad); }
float MathUtil::Atan2(float y, float x) { return std::atan2(y, x) * kRadToDeg; }

float MathUtil::ClampAngleInPI(float degrees) {
  // The remainder keeps the sign of the input, hence the two corrections: 270 becomes -90 and -200
  // becomes 160. Both 180 and -180 can be returned.
  float a = std::fmod(degrees, 360.0f);
  if (a > 180) return a - 360;
  if (a < -180) return a + 360;
  return a;
}

void MathUtil::Swap(float& a, float& b) { std::swap(a, b); }

sv::Vector3 MathUtil::RotateOnUp(const sv::Vector3& v, float degrees) {
  const float c = Cos(degrees);
  const float s = Sin(degrees);
  // The vertical part is not turned, but normalizing scales it with the rest. For example, (1, 0,
  // 0) turned by 90 degrees gives about (0, 0, 1).
  return sv::Vector3(c * v.x - s * v.z, v.y, s * v.x + c * v.z).normalized();
}

float MathUtil::AngleAroundAxis(const sv::Vector3& a, const sv::Vector3& b,
                                const sv::Vector3& axis) {
  // Removing the parts along the axis leaves only the turn around it; the cross product then
  // supplies the sign.
  const sv::Vector3 a2 = a - sv::Vector3::Project(a, axis);
  const sv::Vector3 b2 = b - sv::Vector3::Project(b, axis);
  const float angle = sv::Vector3::Angle(a2, b2);
  return sv::Vector3::Dot(axis, sv::Vector3::Cross(a2, b2)) < 0 ? -angle : angle;
}

int MathUtil::getRandomByProbability(const std::vector<float>& probabilities) {
  if (probabilities.empty()) return -1;
  const float u = sv::Random::value();
  float sum = 0;
  for (size_t i = 0; i < probabilities.size(); ++i) {
    sum += probabilities[i];
    // The first running sum above u wins: with 0.2, 0.5, 0.3 and u = 0.6 the sums 0.2 and 0.7
    // select index 1.
    if (sum > u) return static_cast<int>(i);
  }
  // A list that adds up to 1 still yields its last index if rounding leaves the sum at or below u.
  // A shorter total can mean no choice: 0.2 and 0.3 with u = 0.8 return -1.
  return std::fabs(sum - 1) <= EPSILON ? static_cast<int>(probabilities.size()) - 1 : -1;
}

bool MathUtil::IndependentProbability(float p) { return sv::Random::value() < p; }

sv::Vector3 MathUtil::GetRandomDirInCone(const sv::Vector3& start, const sv::Vector3& dir, float h,
                                         float r) {
  return GetRandomDirInCone(start, start + dir * h, r);
}

sv::Vector3 MathUtil::GetRandomDirInCone(const sv::Vector3& start, const sv::Vector3& end,
                                         float r) {
  const sv::Vector3 d = (end - start).normalized();
  // Without a cone axis (start equals end) the result points from start toward the origin.
  if (d.sqrMagnitude() == 0) return (sv::Vector3::zero() - start).normalized();
  // u and v span the plane across the axis at end, so the offset below picks a point on the disc
  // of radius r there.
  const sv::Vector3 u = (PointOnPlane(d, end) - end).normalized();
  const sv::Vector3 v = sv::Vector3::Cross(d, u);
  const float theta = static_cast<float>(sv::Random::Range(0, 360));
  const float rho = sv::Random::Range(0.0f, r);
  return (end + rho * Cos(theta) * u + rho * Sin(theta) * v - start).normalized();
}

float MathUtil::Cross(float x1, float y1, float x2, float y2) { return x1 * y2 - y1 * x2; }

float MathUtil::area(const sv::Vector2& p0, const sv::Vector2& p1, const sv::Vector2& p2) {
  // Twice the signed area: positive when p2 lies to the left of p0 to p1 with y up, zero when the
  // three points are in line.
  return (p1.x - p0.x) * (p2.y - p0.y) - (p1.y - p0.y) * (p2.x - p0.x);
}

bool MathUtil::LineIntersect2D(const sv::Vector2& p0, const sv::Vector2& p1,
                               const sv::Vector2& p2, const sv::Vector2& p3) {
  float a0 = 0, a1 = 0;
  return Straddle(p0, p1, p2, p3, a0, a1);
}

bool MathUtil::LineIntersection2D(const sv::Vector2& p0, const sv::Vector2& p1,
                                  const sv::Vector2& p2, const sv::Vector2& p3,
                                  sv::Vector2& point) {
  float a0 = 0, a1 = 0;
  // For (0,0)-(4,0) against (1,-1)-(1,1) the areas are 2 and -6, so the point lies 2/8 of the way
  // along, at (1,0).
  if (!Straddle(p0, p1, p2, p3, a0, a1)) return false;
  // Not parallel, so p0 and p1 cannot both lie on the line p2p3: the sum is never 0.
  point = sv::Vector2::LerpUnclamped(p0, p1, std::fabs(a0) / (std::fabs(a0) + std::fabs(a1)));
  return true;
}

float MathUtil::triangleArea(const sv::Vector2& a, const sv::Vector2& b, const sv::Vector2& c) {
  return std::fabs(a.y * c.x + a.x * b.y + b.x * c.y - a.y * b.x - b.y * c.x - a.x * c.y) * 0.5f;
}

bool MathUtil::pInQuadrangle(const sv::Vector2& a, const sv::Vector2& b, const sv::Vector2& c,
                             const sv::Vector2& d, const sv::Vector2& p) {
  // A point inside a convex quadrangle splits it into four triangles that add up to its area; one
  // outside gives more. In a unit square the centre gives 4 x 0.25 = 1, while (2, 0.5) gives 2.
  const float parts =
      triangleArea(a, b, p) + triangleArea(b, c, p) + triangleArea(c, d, p) + triangleArea(d, a, p);
  return parts == triangleArea(a, b, c) + triangleArea(c, d, a);
}

bool MathUtil::pInQuadrangle(const std::array<sv::Vector2, 4>& quad, const sv::Vector2& p) {
  return pInQuadrangle(quad[0], quad[1], quad[2], quad[3], p);
}

}  // namespace baseball

#pragma once
#include <array>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace baseball {

// Math helpers of the baseball game and its kits: trigonometry in degrees, angles, random
// directions and weighted picks, 2D segments and a point-in-quadrangle test. Random draws go
// through the engine's generator.
class MathUtil {
 public:
  // Tolerance of the probability-sum test of getRandomByProbability.
  static constexpr float EPSILON = 0.00001f;

  static float Cos(float degrees);
  static float Sin(float degrees);
  // atan2(y, x) in degrees.
  static float Atan2(float y, float x);
  // The angle brought into -180..180 (the remainder keeps the angle's sign first).
  static float ClampAngleInPI(float degrees);
  static void Swap(float& a, float& b);
  // v turned about the vertical axis by the angle, then normalised.
  static sv::Vector3 RotateOnUp(const sv::Vector3& v, float degrees);
  // The angle between a and b seen along the axis (their parts along it removed), negative
  // when axis . (a' x b') < 0.
  static float AngleAroundAxis(const sv::Vector3& a, const sv::Vector3& b,
                               const sv::Vector3& axis);

  // The first index whose running sum of probabilities exceeds a uniform draw in [0, 1]; when
  // none does, the last index if the sum is 1 within EPSILON, else -1 (also for an empty list).
  static int getRandomByProbability(const std::vector<float>& probabilities);
  // A uniform draw in [0, 1] is below p.
  static bool IndependentProbability(float p);
  // A random unit direction from start into the disc of radius r around start + dir x h,
  // perpendicular to the direction.
  static sv::Vector3 GetRandomDirInCone(const sv::Vector3& start, const sv::Vector3& dir, float h,
                                        float r);
  // The same around the end point; from start toward the origin when start = end.
  static sv::Vector3 GetRandomDirInCone(const sv::Vector3& start, const sv::Vector3& end, float r);

  static float Cross(float x1, float y1, float x2, float y2);
  // Twice the signed area of the triangle p0 p1 p2.
  static float area(const sv::Vector2& p0, const sv::Vector2& p1, const sv::Vector2& p2);
  // The segments p0p1 and p2p3 meet (touching counts; parallel ones never do).
  static bool LineIntersect2D(const sv::Vector2& p0, const sv::Vector2& p1, const sv::Vector2& p2,
                              const sv::Vector2& p3);
  // The same, and where they meet.
  static bool LineIntersection2D(const sv::Vector2& p0, const sv::Vector2& p1,
                                 const sv::Vector2& p2, const sv::Vector2& p3, sv::Vector2& point);
  static float triangleArea(const sv::Vector2& a, const sv::Vector2& b, const sv::Vector2& c);
  // p lies in the quadrangle a b c d: the four triangles to p add up exactly to its area.
  static bool pInQuadrangle(const sv::Vector2& a, const sv::Vector2& b, const sv::Vector2& c,
                            const sv::Vector2& d, const sv::Vector2& p);
  static bool pInQuadrangle(const std::array<sv::Vector2, 4>& quad, const sv::Vector2& p);
};

}  // namespace baseball

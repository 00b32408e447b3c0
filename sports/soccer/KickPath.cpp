/*
 * Builds a kick's path from three control points ordered end, middle, ball, so samples run from
 * the goal at z 0 back to the ball at negative z. ControlPoints draws them at random, within
 * heights and curl that depend on the distance. Sample turns them into points on a Bezier curve,
 * which meets the end and the ball but is only pulled toward the middle. createPath then trims the
 * samples near the goal and drops the ball's own spot.
 */
#include "sports/soccer/KickPath.h"

#include <array>
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/math/Random.h"

namespace soccer {

using sv::Mathf;
using sv::Vector3;

namespace {

// distance, yMid_Min, yEnd_Min/Max when mid is min, yMid_Max, yEnd_Min/Max when mid is max
constexpr std::array<std::array<float, 7>, 6> kHeights{{
    {16.5f, 2.6f, 2.1f, 2.4f, 4.3f, 0.145f, 0.76f},
    {19, 2.8f, 2.2f, 2.4f, 4.3f, 0.145f, 1.5f},
    {21, 2.8f, 2.2f, 2.4f, 4.3f, 0.145f, 1.8f},
    {23, 2.8f, 2.3f, 2.55f, 4.3f, 0.145f, 2.2f},
    {27, 3.0f, 1.8f, 2.6f, 4.3f, 0.145f, 2.6f},
    {35, 3.2f, 1.6f, 2.8f, 4.3f, 0.145f, 2.8f},
}};

std::array<float, 7> RowAt(float dist) {
  for (size_t i = 1; i < kHeights.size(); ++i) {
    if (kHeights[i][0] < dist) continue;
    const auto& lo = kHeights[i - 1];
    const auto& hi = kHeights[i];
    // The clamp gives kicks nearer than the first row that row's values; those beyond the last row
    // leave the loop. A distance of 20 lies halfway between rows 19 and 21, so the last column
    // gives 1.65.
    const float t = Mathf::Clamp01((dist - lo[0]) / (hi[0] - lo[0]));
    std::array<float, 7> row{};
    for (size_t k = 0; k < row.size(); ++k) row[k] = Mathf::LerpUnclamped(lo[k], hi[k], t);
    return row;
  }
  return kHeights.back();
}

Vector3 Bezier(const std::vector<Vector3>& points, float t) {
  std::vector<Vector3> level = points;
  while (level.size() > 1) {
    // Each round blends neighbours and drops one point until one is left. Working in place is
    // sound because level[i + 1] is still unblended when level[i] is written.
    for (size_t i = 0; i + 1 < level.size(); ++i) {
      level[i] = Vector3::LerpUnclamped(level[i], level[i + 1], t);
    }
    level.pop_back();
  }
  return level.empty() ? Vector3{} : level.front();
}

}  // namespace

std::vector<Vector3> KickPath::Sample(sv::Ease ease, const std::vector<Vector3>& points,
                                      int slide) {
  std::vector<Vector3> samples;
  // slide counts the samples between the two ends: 3 gives five samples, at 0, 0.25, 0.5, 0.75 and
  // 1.
  const int last = slide + 1;
  for (int k = 0; k <= last; ++k) {
    const float t = static_cast<float>(k) / static_cast<float>(last);
    samples.push_back(Bezier(points, sv::Easing::Evaluate(ease, t)));
  }
  return samples;
}

Vector3 KickPath::findPointInPathAtZ(sv::Ease ease, const std::vector<Vector3>& points,
                                     int slide, float z) {
  const std::vector<Vector3> samples = Sample(ease, points, slide);
  for (size_t i = 1; i < samples.size(); ++i) {
    // Finds the first sample past z on the way to the ball. For z -3 between samples at -2 and -4
    // the fraction is 0.5. If no sample lies past z, the ball's end of the curve is returned.
    if (samples[i].z >= z) continue;
    const Vector3& below = samples[i];
    const Vector3& before = samples[i - 1];
    const float span = before.z - below.z;
    return span > 0 ? Vector3::LerpUnclamped(below, before, (z - below.z) / span) : below;
  }
  return samples.back();
}

KickPath::Heights KickPath::HeightsAt(float dist) {
  const auto r = RowAt(dist);
  const float yMid = sv::Random::Range(r[1], r[4]);
  // The higher the middle, the lower the end may be. At distance 19 a yMid of 3.55 is halfway, so
  // yEnd is drawn from about 1.17 to 1.95.
  const float s = std::abs(r[4] - r[1]) > 0 ? std::abs(yMid - r[1]) / std::abs(r[4] - r[1]) : 0;
  const float yEnd = sv::Random::Range(Mathf::Lerp(r[2], r[5], s), Mathf::Lerp(r[3], r[6], s));
  return {yMid, yEnd};
}

std::vector<Vector3> KickPath::ControlPoints(bool left, float curveLevel, float difficulty,
                                             const Vector3& ball, bool openField) {
  const float dist = std::hypot(ball.x, ball.z);
  Heights h = HeightsAt(dist);
  // Difficulty pushes the end toward the post: at 0 it may fall anywhere on the chosen side, at 1
  // only between 3.3 and 3.45 from the centre.
  const float m = Mathf::Lerp(0, 3.3f, difficulty);
  Vector3 end{left ? sv::Random::Range(-3.45f, -m) : sv::Random::Range(m, 3.45f), h.yEnd, 0};
  float maxLeft = -3.5f, maxRight = 3.5f;
  if (dist <= 32) {
    // Close kicks curl less outward near a post.
    const float lim = Mathf::Lerp(0, 3.5f, (dist - 16.5f) / 15.5f);
    // Lerp clamps its fraction, so only the limit on the end's own side shrinks. At distance 24.25
    // lim is 1.75, and an end at x 3.4 gives maxRight 1.75 while maxLeft stays -3.5.
    maxRight = Mathf::Lerp(3.5f, lim, end.x / 3.4f);
    maxLeft = Mathf::Lerp(-3.5f, -lim, end.x / -3.4f);
  }
  const float k = Mathf::Lerp(0, 0.95f, curveLevel);
  // At curveLevel 1 the curl is at least 95 percent of its limit; at 0 it may be anything down to
  // none.
  const float offset = sv::Random::value() < 0.5f ? sv::Random::Range(maxLeft, k * maxLeft)
                                                  : sv::Random::Range(k * maxRight, maxRight);
  // Both branches give -11 at z -22, so the middle does not jump there; farther out it stays 11 in
  // front of the ball.
  float zMid = ball.z >= -22 ? ball.z / 2 : ball.z + 11;
  // Replaces the heights drawn by distance, but keeps the sideways curl.
  if (openField) {
    end.y = sv::Random::Range(0.145f, 2.8f);
    h.yMid = sv::Random::Range(0.145f, 4.3f);
    zMid = ball.z / 2;
  }
  return {end, {(end.x + ball.x) / 2 + offset, h.yMid, zMid}, ball};
}

float KickPath::CurveOffset(const std::vector<Vector3>& control) {
  // Recovers the offset ControlPoints added to the middle; control must hold three points.
  return control[1].x - (control[0].x + control[2].x) / 2;
}

std::vector<Vector3> KickPath::createPath(const std::vector<Vector3>& control,
                                          float controlLimit) {
  // The path opens with an interpolated point at z -3. A controlLimit of 3 or more keeps every
  // later sample farther from the goal than that.
  std::vector<Vector3> path{findPointInPathAtZ(kEase, control, kSlide, -3)};
  for (const Vector3& p : Sample(kEase, control, kSlide)) {
    if (p.z < -controlLimit) path.push_back(p);
  }
  // The size check keeps the opening point when no sample passed the limit.
  if (path.size() > 1) path.pop_back();  // the ball's own spot
  return path;
}

}  // namespace soccer

/*
 * Computes pitch flight and the geometry around it without keeping any state but the pitch table.
 * A pitch path starts as a plain gravity arc that hits the target exactly, is then bent by the
 * offsets of its table row, and last gets a short tail beyond the target. Position lookup and the
 * contact test read such a path back by time, so they need the duration that was returned with it.
 * Building a path for some pitch types draws random numbers, and two of those types store the draw
 * in the shared table.
 */
#include "baseball/field/TrajectoryManager.h"

#include <algorithm>
#include <cmath>

#include "platform/math/AnimationCurve.h"
#include "platform/math/Random.h"
#include "platform/physics/Physics.h"

namespace baseball {

namespace {

using sv::Vector2;
using sv::Vector3;
using PitchRow = TrajectoryManager::PitchData;

constexpr float kSidewaysScale = 0.35f;
constexpr float kVerticalScale = 0.05f;
constexpr int kContinuationSteps = 5;

// Negative when gravity pulls down; the arc formulas add it as it is, while CalculateLandingPoint
// flips its sign.
float Gravity() { return sv::Physics::gravity().y; }

// Puts a zero offset before and after the inner ones, so the break fades out at release and at the
// target and cannot move the aim.
PitchRow Row(EPitchType type, EPitchStyle style, const char* name, float speed,
             TrajectoryManager::Offsets inner) {
  PitchRow row;
  row.pitchType = type;
  row.pitchStyle = style;
  row.name = name;
  row.speed = speed;
  row.points.push_back(Vector2());
  row.points.insert(row.points.end(), inner.begin(), inner.end());
  row.points.push_back(Vector2());
  return row;
}

// RowOf uses the enum value as the index, so the rows must stand in the order of EPitchType. The
// three zero offsets of the Knuckleball and Spitball rows set how many inner points a redraw
// fills.
std::array<PitchRow, kPitchTypeCount> BuildTable() {
  using T = EPitchType;
  using S = EPitchStyle;
  const Vector2 o;
  return {Row(T::Fastball, S::Fastball, "Fastball", 95, {o}),
          Row(T::Curve, S::SlowMovement, "Curve", 75, {{-1, 3.25f}, {-2, 4.5f}, {-1.5f, 4.5f}}),
          Row(T::Changeup, S::Change, "Changeup", 70, {o}),
          Row(T::Knuckleball, S::Special, "Knuckleball", 70, {o, o, o}),
          Row(T::Slider, S::SlowMovement, "Slider", 85,
              {{-1.75f, 1.75f}, {-2.75f, 2.5f}, {-2.25f, 1.5f}}),
          Row(T::Sinker, S::FastMovement, "Sinker", 88, {{0.5f, 2.25f}, {1, 3}, {0.75f, 2.25f}}),
          Row(T::Cutter, S::Fastball, "Cutter", 93, {{-0.4f, 0}, {-0.8f, 0}, {-1.2f, 0}}),
          Row(T::Splitter, S::FastMovement, "Splitter", 93, {{-0.2f, 1}, {-0.4f, 2}, {-0.6f, 3}}),
          Row(T::Screwball, S::SlowMovement, "Screwball", 80,
              {{1.75f, 1}, {2.75f, 2}, {2.75f, 1.5f}}),
          Row(T::TwoSeamFastball, S::Fastball, "2 Seam Fastball", 93,
              {{0.4f, 1.75f}, {0.8f, 2.5f}, {1.2f, 1.75f}}),
          Row(T::TailingFastball, S::Fastball, "Tailing Fastball", 93,
              {{0.4f, 0}, {0.8f, 0}, {1.2f, 0}}),
          Row(T::MovingFastball, S::Fastball, "Moving Fastball", 93, {o, o, o}),
          Row(T::Forkball, S::SlowMovement, "Forkball", 85,
              {{-0.125f, 1.5f}, {-0.25f, 3}, {-0.125f, 2.25f}}),
          Row(T::Slurve, S::SlowMovement, "Slurve", 80,
              {{-1.375f, 2.5f}, {-2.375f, 3.5f}, {-1.875f, 3}}),
          Row(T::CircleChange, S::Change, "Circle Change", 70,
              {{0.35f, 0}, {0.65f, 0}, {0.85f, 0}}),
          Row(T::TwelveToSixCurve, S::SlowMovement, "12-to-6 Curve", 75,
              {{-0.25f, 3.33f}, {-0.5f, 5}, {-0.25f, 4.167f}}),
          Row(T::SidearmCurve, S::SlowMovement, "Sidearm Curve", 75,
              {{-2.5f, 3}, {-4, 4}, {-3.25f, 3}}),
          Row(T::Palmball, S::Change, "Palmball", 70,
              {{-0.125f, 2.5f}, {-0.25f, 5}, {-0.125f, 4}}),
          Row(T::Spitball, S::Special, "Spitball", 80, {o, o, o})};
}

PitchRow& RowOf(EPitchType type) {
  return TrajectoryManager::pitchData()[static_cast<int>(type)];
}

// Spitball: the Forkball's break scaled by two draws, written into the Spitball row.
void RedrawSpitball() {
  const float a = sv::Random::Range(-16.0f, 16.0f);
  const float b = sv::Random::Range(0.5f, 4.0f);
  auto& spit = RowOf(EPitchType::Spitball).points;
  const auto& fork = RowOf(EPitchType::Forkball).points;
  const float n = static_cast<float>(spit.size());
  for (size_t j = 1; j + 1 < spit.size(); ++j) {
    // With five offsets n - 1 is 4, so x is scaled by -4 to 4 and y by 0.125 to 1: the Forkball's
    // middle y of 3 becomes 0.375 to 3. Both rows need the same number of offsets, because j
    // indexes them together.
    spit[j] = Vector2(fork[j].x * a / (n - 1), fork[j].y * b / (n - 1));
  }
}

// Knuckleball: four draws per inner offset, written into the Knuckleball row.
void RedrawKnuckleball() {
  auto& knuckle = RowOf(EPitchType::Knuckleball).points;
  for (size_t j = 1; j + 1 < knuckle.size(); ++j) {
    // Width is drawn for x and y separately at each inner offset, with a one in four chance of the
    // wide range, so the path can change direction from one point to the next.
    const float wideX = sv::Random::value() < 0.25f ? 0.9f : 0.5f;
    const float x = sv::Random::Range(-wideX, wideX);
    const bool wideY = sv::Random::value() < 0.25f;
    const float y = wideY ? sv::Random::Range(-0.5f, 2.5f) : sv::Random::Range(-0.25f, 1.0f);
    knuckle[j] = Vector2(x, y);
  }
}

// Five outcomes of equal chance, one fifth each: a draw of 0.5 gives TwoSeamFastball.
EPitchType MovingFastballRow() {
  const float r = sv::Random::value();
  if (r < 0.2f) return EPitchType::Cutter;
  if (r < 0.4f) return EPitchType::TailingFastball;
  if (r < 0.6f) return EPitchType::TwoSeamFastball;
  if (r < 0.8f) return EPitchType::Splitter;
  return EPitchType::Fastball;
}

Vector3 Blend(const TrajectoryManager::Path& path, float duration, float time) {
  // Time becomes a position counted in segments: with 4 points, duration 0.3 and time 0.15, f is
  // 1.5, halfway between points 1 and 2. The time must lie below the duration, or k + 1 would run
  // off the path. A negative time stays on segment 0 and is extrapolated backwards.
  const float f = time / duration * static_cast<float>(path.size() - 1);
  const size_t k = static_cast<size_t>(std::max(0.0f, std::floor(f)));
  return Vector3::LerpUnclamped(path[k], path[k + 1], f - static_cast<float>(k));
}

}  // namespace

// The table is built on the first call and then shared; callers get a reference they can write
// through, and the redraws do.
std::array<PitchRow, kPitchTypeCount>& TrajectoryManager::pitchData() {
  static std::array<PitchRow, kPitchTypeCount> table = BuildTable();
  return table;
}

float TrajectoryManager::CalculateTotalTime(const Vector3& startPoint, const Vector3& endPoint,
                                            float speed) {
  const float dx = endPoint.x - startPoint.x;
  const float dz = endPoint.z - startPoint.z;
  // Only ground distance counts, so speed is the horizontal speed: 60 units at 120 per second take
  // 0.5 s, whatever the height difference. The points must differ on the ground, since
  // CalculateVelocity divides by this time.
  return std::sqrt(dx * dx + dz * dz) / speed;
}

Vector3 TrajectoryManager::CalculateVelocity(const Vector3& startPoint, const Vector3& endPoint,
                                             float speed) {
  const float t = CalculateTotalTime(startPoint, endPoint, speed);
  const Vector3 d = endPoint - startPoint;
  // Solves d.y = vy * t + g * t * t / 2 for vy. With g = -10, t = 0.5 and a drop of 1, vy is (-1 +
  // 1.25) / 0.5 = 0.5.
  return Vector3(d.x / t, (d.y - 0.5f * Gravity() * t * t) / t, d.z / t);
}

void TrajectoryManager::CalculateGravityTrajectoryVelocity(Path& points,
                                                           const Vector3& startPoint,
                                                           const Vector3& velocity,
                                                           float totalTime, int pointsCount) {
  points.clear();
  const float g = Gravity();
  for (int i = 0; i < pointsCount; ++i) {
    // Points are evenly spaced in time, the first at 0 and the last at totalTime, so pointsCount
    // must be at least 2; 1 would divide by zero.
    const float t = (1.0f / static_cast<float>(pointsCount - 1)) * (static_cast<float>(i) * totalTime);
    points.push_back(startPoint + velocity * t + Vector3(0, 0.5f * g * t * t, 0));
  }
}

void TrajectoryManager::CalculateGravityTrajectory(Path& points, const Vector3& startPoint,
                                                   const Vector3& endPoint, float speed) {
  CalculateGravityTrajectoryVelocity(points, startPoint,
                                     CalculateVelocity(startPoint, endPoint, speed),
                                     CalculateTotalTime(startPoint, endPoint, speed),
                                     TrajectoryPointsCount);
}

void TrajectoryManager::ApplyTrajectoryOffsetCurved(Path& points, const Offsets& offsets,
                                                    float xMultiplier) {
  // A direction needs two path points, and the key times divide by the number of offsets less one.
  if (points.size() < 2 || offsets.size() < 2) return;
  Vector3 d = points.back() - points.front();
  d.y = 0;
  d = d.normalized();
  // Horizontal and square to the flight: a path running along -z gets +x as its positive side.
  const Vector3 side = Vector3(-d.z, 0, d.x).normalized();
  sv::AnimationCurve sideways;
  sv::AnimationCurve vertical;
  const float last = static_cast<float>(offsets.size() - 1);
  for (size_t i = 0; i < offsets.size(); ++i) {
    // Five offsets become keys at 0, 0.25, 0.5, 0.75 and 1. The Curve's middle one, (-2, 4.5),
    // gives -0.7 sideways at multiplier 1 and 0.225 up.
    const float time = static_cast<float>(i) / last;
    sideways.AddKey(time, offsets[i].x * xMultiplier * kSidewaysScale);
    vertical.AddKey(time, offsets[i].y * kVerticalScale);
  }
  const float span = static_cast<float>(points.size() - 1);
  for (size_t k = 0; k < points.size(); ++k) {
    const float f = static_cast<float>(k) / span;
    points[k] += side * sideways.Evaluate(f);
    points[k] += Vector3::up() * vertical.Evaluate(f);
  }
}

// The result refers into the shared table, so a later redraw of the same row changes it.
// Randomised types draw again on each call, which means a preview and a later pitch of such a type
// generally get different breaks.
const TrajectoryManager::Offsets& TrajectoryManager::OffsetsFor(EPitchType pitchType) {
  switch (pitchType) {
    case EPitchType::Spitball:
      RedrawSpitball();
      break;
    case EPitchType::Knuckleball:
      RedrawKnuckleball();
      break;
    case EPitchType::MovingFastball:
      // Lends another row's offsets for this one path and leaves the table as it was.
      return RowOf(MovingFastballRow()).points;
    default:
      break;
  }
  return RowOf(pitchType).points;
}

void TrajectoryManager::CalculatePreviewTrajectory(Path& points, const Vector3& startPoint,
                                                   const Vector3& endPoint, EPitchType pitchType,
                                                   float curveMultiplier, float speed) {
  CalculateGravityTrajectory(points, startPoint, endPoint, speed);
  ApplyTrajectoryOffsetCurved(points, OffsetsFor(pitchType), curveMultiplier);
}

float TrajectoryManager::CalculateTrajectory(Path& points, const Vector3& startPoint,
                                             const Vector3& endPoint, EPitchType pitchType,
                                             float curveMultiplier, float speed) {
  CalculatePreviewTrajectory(points, startPoint, endPoint, pitchType, curveMultiplier, speed);
  const float t = CalculateTotalTime(startPoint, endPoint, speed);
  AppendContinuation(points, t);
  // The tail's time uses the same 1/30 step as AppendContinuation: a flight of 0.6 s to the target
  // returns 0.6 + 5 * 0.02 = 0.7.
  return t + kContinuationSteps * (t / static_cast<float>(TrajectoryPointsCount));
}

// Carries the ball on past the target along its last segment for five more steps.
void TrajectoryManager::AppendContinuation(Path& points, float totalTime) {
  const size_t n = points.size();
  const float dt = totalTime / static_cast<float>(n);
  // The speed of the last segment includes the break, so the tail leaves the target in the
  // direction the bent path arrives; gravity goes on acting along it.
  const Vector3 v = (points[n - 1] - points[n - 2]) / dt;
  Path more;
  CalculateGravityTrajectoryVelocity(more, points[n - 1], v, kContinuationSteps * dt,
                                     kContinuationSteps);
  // The tail's first point repeats the path's last one and is skipped, which is why five computed
  // points add only four.
  points.insert(points.end(), more.begin() + 1, more.end());
}

Vector3 TrajectoryManager::CalculateTrajectoryPosition(const Path& trajectory, float duration,
                                                       float time) {
  // Past the end the ball stays on the last point; this also keeps Blend within the path.
  if (time >= duration) return trajectory.back();
  return Blend(trajectory, duration, time);
}

bool TrajectoryManager::CalculateCollision(const Path& trajectory, float duration,
                                           const sv::Matrix4x4& bat, float batTime,
                                           float deltaTime, Vector3& worldCollisionPoint,
                                           float& collisionTime) {
  // Only the middle of the window has to lie inside the flight; its two ends may reach past it and
  // are then extrapolated or held by the position lookup.
  if (!(batTime > 0 && batTime < duration)) return false;
  const Vector3 p1 = CalculateTrajectoryPosition(trajectory, duration, batTime - deltaTime);
  const Vector3 p2 = CalculateTrajectoryPosition(trajectory, duration, batTime + deltaTime);
  // In bat space the bat runs along x and the ball arrives from positive z, so the remaining tests
  // are plain comparisons of coordinates.
  const Vector3 q1 = bat.MultiplyPoint(p1);
  const Vector3 q2 = bat.MultiplyPoint(p2);
  if (q1.x < 0 && q2.x < 0) return false;
  // The ball is still in front of the bat's plane at the end of the window; a later window can
  // find the contact.
  if (q2.z > 0) return false;
  // Share of the window at which z reaches 0: from 0.3 to -0.1 it is 0.75, so a window from 0.40
  // to 0.42 gives a collisionTime of 0.415. Equal z values would divide by zero and take the start
  // instead.
  const float t = q1.z == q2.z ? 0.0f : std::clamp(-q1.z / (q2.z - q1.z), 0.0f, 1.0f);
  const float x = q1.x + (q2.x - q1.x) * t;
  if (!(x > 0 && x < 2)) return false;
  worldCollisionPoint = p1 + (p2 - p1) * t;
  collisionTime = (batTime - deltaTime) + 2 * deltaTime * t;
  return true;
}

Vector3 TrajectoryManager::Calculate2DIntersectionPoint(const Vector3& b, const Vector3& u,
                                                        const Vector3& p, const Vector3& w) {
  const float den = u.z * w.x - u.x * w.z;
  // Finds a so that p + a * w lies on the ball's line. A ball at the origin moving along +z and a
  // player at x 10, z 5 moving at -2 in x give a = 5 and the point (0, 0, 5). Both tracks count as
  // endless lines, so a may be negative and the crossing behind the player.
  const float a = den == 0 ? 0.0f : (b.x * u.z + u.x * p.z - b.z * u.x - u.z * p.x) / den;
  return Vector3(p.x + a * w.x, 0, p.z + a * w.z);
}

std::optional<Vector3> TrajectoryManager::CalculateLandingPoint(const Vector3& pos,
                                                                const Vector3& vel,
                                                                float groundLevel) {
  const float strength = -Gravity();
  const float h = pos.y - groundLevel;
  const float d = vel.y * vel.y + 2 * strength * h;
  // A negative d means the ball starts below the level and does not rise to it; without a downward
  // pull there is no landing to compute, and the division below needs strength above 0.
  if (d < 0 || strength <= 0) return std::nullopt;
  // The larger root is the later crossing, on the way down: from height 5 with no vertical speed
  // and a pull of 10, d is 100 and t is 1.
  const float t = (vel.y + std::sqrt(d)) / strength;
  return Vector3(pos.x + vel.x * t, 0, pos.z + vel.z * t);
}

void TrajectoryManager::GetSpinAngularVelocityForPitch(EPitchType pitchType,
                                                       float fSpeedCurrentPitchInFeetPerSec,
                                                       EHandedness handedness,
                                                       Vector3& v3RotationAxis,
                                                       float& fRotationSpeed) {
  using T = EPitchType;
  // Turns per second, falling with the pitch speed: at 102 it is 17 * 0.6 = 10.2, which leaves as
  // 3672 degrees per second. Below roughly 44 it turns negative and the spin reverses.
  float rate = ((fSpeedCurrentPitchInFeetPerSec - 102) * 0.295f + 17) *
               SPIN_RATE_SLOW_DOWN_VISUALS_MULTIPLIER;
  switch (pitchType) {
    case T::Fastball: case T::Changeup: v3RotationAxis = Vector3(1, 0.514f, -1); break;
    case T::Curve: v3RotationAxis = Vector3(-1, -1.414f, 1); break;
    // The zero rate overrides the speed formula, so this pitch does not spin; the axis is still
    // set.
    case T::Knuckleball: v3RotationAxis = Vector3(1, 0, -1); rate = 0; break;
    case T::Slider: v3RotationAxis = Vector3(0, -1, 0); break;
    case T::Sinker: case T::CircleChange: v3RotationAxis = Vector3(1, -0.816f, -1); break;
    case T::Cutter: case T::TailingFastball: v3RotationAxis = Vector3(1, 0.816f, -1); break;
    case T::Splitter: case T::Forkball: case T::Palmball:
      v3RotationAxis = Vector3(-1, -0.514f, 1);
      break;
    case T::Screwball: v3RotationAxis = Vector3(1, -0.707f, -1); break;
    case T::TwoSeamFastball: case T::MovingFastball: v3RotationAxis = Vector3(1, -0.514f, -1); break;
    case T::Slurve: v3RotationAxis = Vector3(-1, -3.413f, 1); break;
    case T::TwelveToSixCurve: case T::Spitball: v3RotationAxis = Vector3(-1, -0.816f, 1); break;
    case T::SidearmCurve: v3RotationAxis = Vector3(-1, -2.44f, 1); break;
    default: v3RotationAxis = Vector3(0, 1, 0); break;
  }
  // The table holds for the other hand; a left-hander's spin differs only in the sign of the
  // axis's y part.
  if (handedness == EHandedness::Left) v3RotationAxis.y = -v3RotationAxis.y;
  fRotationSpeed = rate * 360;
}

}  // namespace baseball

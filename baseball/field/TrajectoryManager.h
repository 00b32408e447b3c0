#pragma once
#include <array>
#include <optional>
#include <vector>

#include "baseball/foundation/common/EHandedness.h"
#include "baseball/foundation/common/EPitchType.h"
#include "baseball/match/rules/PitchData.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace baseball {

// Every piece of ball-flight mathematics: the pitch table, gravity arcs, the break laid over
// them, pitch paths, positions on a path, the bat-ball contact test, ground-track crossings,
// landing points and pitch spin. A path is a point list in flight order with a flight time;
// point k belongs to the time k * duration / (count - 1). Gravity is the physics world's,
// read at each call.
class TrajectoryManager {
 public:
  using Path = std::vector<sv::Vector3>;
  using Offsets = std::vector<sv::Vector2>;

  // A pitch-table row: the rules engine's row plus the type and the break offsets (x
  // sideways, y up, spread evenly over the flight, first and last (0, 0)).
  struct PitchData : baseball::PitchData {
    EPitchType pitchType = EPitchType::Fastball;
    Offsets points;
  };

  static constexpr float SPIN_RATE_SLOW_DOWN_VISUALS_MULTIPLIER = 0.6f;
  static constexpr int TrajectoryPointsCount = 30;

  // Indexed by EPitchType. The Knuckleball and Spitball rows are rewritten on every path
  // built for them.
  static std::array<PitchData, kPitchTypeCount>& pitchData();

  static float CalculateTotalTime(const sv::Vector3& startPoint, const sv::Vector3& endPoint,
                                  float speed);
  static sv::Vector3 CalculateVelocity(const sv::Vector3& startPoint,
                                       const sv::Vector3& endPoint, float speed);
  static void CalculateGravityTrajectoryVelocity(Path& points, const sv::Vector3& startPoint,
                                                 const sv::Vector3& velocity, float totalTime,
                                                 int pointsCount);
  static void CalculateGravityTrajectory(Path& points, const sv::Vector3& startPoint,
                                         const sv::Vector3& endPoint, float speed);
  // Bends the path sideways (x * xMultiplier * 0.35) and up (y * 0.05) by the offsets
  // through smooth curves; the end points stay.
  static void ApplyTrajectoryOffsetCurved(Path& points, const Offsets& offsets,
                                          float xMultiplier);
  // The pitch path: arc, break and four points past the target; returns its flight time.
  static float CalculateTrajectory(Path& points, const sv::Vector3& startPoint,
                                   const sv::Vector3& endPoint, EPitchType pitchType,
                                   float curveMultiplier, float speed);
  // The same 30 points without the continuation, for the preview ribbon.
  static void CalculatePreviewTrajectory(Path& points, const sv::Vector3& startPoint,
                                         const sv::Vector3& endPoint, EPitchType pitchType,
                                         float curveMultiplier, float speed);
  static sv::Vector3 CalculateTrajectoryPosition(const Path& trajectory, float duration,
                                                 float time);
  // Whether the bat (its world-to-bat matrix) meets the path between batTime - deltaTime and
  // batTime + deltaTime: the ball crosses the bat's plane z = 0 at 0 < x < 2. The two out
  // arguments are written only on contact.
  static bool CalculateCollision(const Path& trajectory, float duration, const sv::Matrix4x4& bat,
                                 float batTime, float deltaTime,
                                 sv::Vector3& worldCollisionPoint, float& collisionTime);
  // Where the player's ground track crosses the ball's (the player's position when parallel).
  static sv::Vector3 Calculate2DIntersectionPoint(const sv::Vector3& v3BallPosition,
                                                  const sv::Vector3& v3BallVelocity,
                                                  const sv::Vector3& v3PlayerPosition,
                                                  const sv::Vector3& v3PlayerVelocity);
  // Where a free ball comes down to groundLevel (the result's y is 0); none when its flight
  // never reaches that level.
  static std::optional<sv::Vector3> CalculateLandingPoint(const sv::Vector3& pos,
                                                          const sv::Vector3& vel,
                                                          float groundLevel = 0.0f);
  // Spin axis (not normalised) and rate in degrees per second.
  static void GetSpinAngularVelocityForPitch(EPitchType pitchType,
                                             float fSpeedCurrentPitchInFeetPerSec,
                                             EHandedness handedness, sv::Vector3& v3RotationAxis,
                                             float& fRotationSpeed);

 private:
  static const Offsets& OffsetsFor(EPitchType pitchType);
  static void AppendContinuation(Path& points, float totalTime);
};

}  // namespace baseball

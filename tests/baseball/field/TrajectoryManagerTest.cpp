/*
 * Checks the flight maths of TrajectoryManager: pitch paths and their break, bat contact, ground
 * crossings, landing points and spin. Results are compared with closed formulas, or with another
 * path flown from the same arguments. The pitch table is static and the random pitch types rewrite
 * their rows during a call, so a test that looks at such a row reads it after the call that drew
 * it. The fixture sets gravity and the random seed before each of its tests; the table test at the
 * end runs without it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "baseball/field/TrajectoryManager.h"
#include "platform/math/Random.h"
#include "platform/physics/Physics.h"

using baseball::EHandedness;
using baseball::EPitchType;
using baseball::TrajectoryManager;
using sv::Vector3;
using Path = TrajectoryManager::Path;

namespace {

constexpr float kG = 9.81f;
const Vector3 kRelease(10.97f, 1.78f, 10.86f);

void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

class Trajectory : public ::testing::Test {
 protected:
  void SetUp() override {
    // The expected values are computed with kG, so the engine's gravity must be the same number.
    // The seed makes the random pitches draw the same sequence in each run.
    sv::Physics::SetGravity({0, -kG, 0});
    sv::Random::InitState(7);
  }
};

// The strike zone's aim points: a 5 x 5 grid over a box in front of home plate.
std::vector<Vector3> ZoneCells() {
  std::vector<Vector3> cells;
  for (int x = 0; x <= 4; ++x) {
    for (int y = 0; y <= 4; ++y) cells.emplace_back(-0.3f + 0.15f * x, 0.5f + 0.2f * y, -0.3f + 0.15f * x);
  }
  return cells;
}

}  // namespace

TEST_F(Trajectory, EveryPitchTypeEndsOnTheCellItAimsAtAndCarriesOnPastIt) {
  for (int type = 0; type < baseball::kPitchTypeCount; ++type) {
    for (const Vector3& cell : ZoneCells()) {
      SCOPED_TRACE(::testing::Message() << "type " << type << " cell " << cell.x << "," << cell.y);
      Path path;
      const float time = TrajectoryManager::CalculateTrajectory(
          path, kRelease, cell, static_cast<EPitchType>(type), 0.6f, 40.0f);
      // 30 points lead to the target, the last of them at index 29, and four more continue past
      // it. The size is an ASSERT because the indexed reads below depend on it.
      ASSERT_EQ(path.size(), 34u);
      ExpectNear(path[0], kRelease);
      ExpectNear(path[29], cell);
      const float flat = std::hypot(cell.x - kRelease.x, cell.z - kRelease.z) / 40.0f;
      // The returned time covers the continuation as well, so the target is reached after 6/7 of
      // it. For a cell at x 0 that is 15.44 / 40 = 0.386 s out of 0.450.
      EXPECT_NEAR(time, flat * 7 / 6, 1e-5);
      // The continuation keeps heading past the plate and keeps falling.
      for (int k = 30; k < 34; ++k) {
        EXPECT_LT(path[k].x, path[k - 1].x);
        EXPECT_LT(path[k].y, path[k - 1].y);
      }
    }
  }
}

TEST_F(Trajectory, ContinuationFollowsTheLastSegmentUnderGravity) {
  Path path;
  const Vector3 target(0, 0.8f, 0);
  const float time = TrajectoryManager::CalculateTrajectory(path, kRelease, target,
                                                            EPitchType::Changeup, 1, 30);
  const float t = time * 6 / 7;
  const float dt = t / 30;
  const Vector3 v = (path[29] - path[28]) / dt;
  for (int i = 1; i <= 4; ++i) {
    // Continuation points are 1.25 steps apart, so four of them span 5 dt = t / 6, which brings
    // the total to 7/6 t.
    const float s = dt * i * 5.0f / 4.0f;
    ExpectNear(path[29 + i], path[29] + v * s - Vector3(0, 0.5f * kG * s * s, 0));
  }
}

TEST_F(Trajectory, UnbrokenPitchesLieOnThePlainGravityArc) {
  const Vector3 target(0.1f, 0.7f, 0.1f);
  Path arc;
  TrajectoryManager::CalculateGravityTrajectory(arc, kRelease, target, 35);
  const struct { EPitchType type; float curve; } cases[] = {
      {EPitchType::Fastball, 0.6f}, {EPitchType::Changeup, 1}, {EPitchType::Cutter, 0}};
  // Fastball and changeup stay on the arc although their curve amount is not 0, so their rows add
  // no break. The cutter stays on it with its amount set to 0.
  for (const auto& c : cases) {
    Path path;
    TrajectoryManager::CalculateTrajectory(path, kRelease, target, c.type, c.curve, 35);
    for (int k = 0; k < 30; ++k) ExpectNear(path[k], arc[k], 1e-5f);
  }
}

TEST_F(Trajectory, PreviewIsThePathWithoutItsContinuation) {
  const Vector3 target(0, 0.9f, 0);
  Path full, preview;
  TrajectoryManager::CalculateTrajectory(full, kRelease, target, EPitchType::Curve, -0.6f, 33);
  TrajectoryManager::CalculatePreviewTrajectory(preview, kRelease, target, EPitchType::Curve,
                                                -0.6f, 33);
  ASSERT_EQ(preview.size(), 30u);
  for (int k = 0; k < 30; ++k) ExpectNear(preview[k], full[k], 1e-6f);
}

TEST_F(Trajectory, BreakIsLaidSidewaysAndUpThroughTheKeys) {
  // Five points along +x meet the five keys exactly; sideways is +z for a flight along +x.
  Path path;
  for (int k = 0; k < 5; ++k) path.emplace_back(static_cast<float>(k), 1, 0);
  const auto& curve = TrajectoryManager::pitchData()[static_cast<int>(EPitchType::Curve)].points;
  TrajectoryManager::ApplyTrajectoryOffsetCurved(path, curve, 0.6f);
  // For the second point the upward break is 3.25 * 0.05 = 0.1625 and the sideways one 1 * 0.6 *
  // 0.35 = 0.21 toward -z. The amount 0.6 scales only the sideways part. The end points stay put,
  // so a broken pitch still starts at the release and meets its target.
  const Vector3 expected[] = {{0, 1, 0},
                              {1, 1 + 3.25f * 0.05f, -1 * 0.6f * 0.35f},
                              {2, 1 + 4.5f * 0.05f, -2 * 0.6f * 0.35f},
                              {3, 1 + 4.5f * 0.05f, -1.5f * 0.6f * 0.35f},
                              {4, 1, 0}};
  for (int k = 0; k < 5; ++k) ExpectNear(path[k], expected[k], 1e-5f);

  // A path without horizontal length gets no sideways break.
  Path upright = {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {0, 3, 0}, {0, 4, 0}};
  TrajectoryManager::ApplyTrajectoryOffsetCurved(upright, curve, 1);
  // The horizontal direction of this flight has no length, so the sideways offset must come out as
  // 0 and not as the result of a division by zero.
  EXPECT_FLOAT_EQ(upright[2].x, 0);
  EXPECT_FLOAT_EQ(upright[2].z, 0);
}

TEST_F(Trajectory, RandomRowsAreRedrawnWithinTheirRanges) {
  auto& table = TrajectoryManager::pitchData();
  const auto& fork = table[static_cast<int>(EPitchType::Forkball)].points;
  const Vector3 target(0, 0.8f, 0);
  for (int round = 0; round < 50; ++round) {
    Path path;
    TrajectoryManager::CalculateTrajectory(path, kRelease, target, EPitchType::Knuckleball, 0.6f, 30);
    const auto& knuckle = table[static_cast<int>(EPitchType::Knuckleball)].points;
    for (int j = 1; j <= 3; ++j) {
      EXPECT_GE(knuckle[j].x, -0.9f);
      EXPECT_LE(knuckle[j].x, 0.9f);
      EXPECT_GE(knuckle[j].y, -0.5f);
      EXPECT_LE(knuckle[j].y, 2.5f);
    }
    TrajectoryManager::CalculateTrajectory(path, kRelease, target, EPitchType::Spitball, 0.6f, 30);
    const auto& spit = table[static_cast<int>(EPitchType::Spitball)].points;
    // The spitball row is the forkball row scaled by one factor for x and one for y. The first
    // inner key gives them back: a = 8 means twice the forkball's x, b = 2 half its y. The loop
    // below checks that the same two factors hold for the three inner keys.
    const float a = spit[1].x / fork[1].x * 4;
    const float b = spit[1].y / fork[1].y * 4;
    EXPECT_GE(a, -16.0f);
    EXPECT_LE(a, 16.0f);
    EXPECT_GE(b, 0.5f);
    EXPECT_LE(b, 4.0f);
    for (int j = 1; j <= 3; ++j) {
      EXPECT_NEAR(spit[j].x, fork[j].x * a / 4, 1e-5);
      EXPECT_NEAR(spit[j].y, fork[j].y * b / 4, 1e-5);
    }
    EXPECT_EQ(spit[0].x, 0);
    EXPECT_EQ(spit[4].y, 0);
  }
}

TEST_F(Trajectory, MovingFastballBorrowsOneOfFiveRowsAndChangesNone) {
  const Vector3 target(0, 0.8f, 0);
  const EPitchType borrowed[] = {EPitchType::Cutter, EPitchType::TailingFastball,
                                 EPitchType::TwoSeamFastball, EPitchType::Splitter,
                                 EPitchType::Fastball};
  std::vector<Path> candidates;
  for (EPitchType type : borrowed) {
    Path p;
    TrajectoryManager::CalculateTrajectory(p, kRelease, target, type, 0.6f, 30);
    candidates.push_back(p);
  }
  std::set<int> seen;
  for (int round = 0; round < 60; ++round) {
    Path path;
    TrajectoryManager::CalculateTrajectory(path, kRelease, target, EPitchType::MovingFastball, 0.6f, 30);
    for (int c = 0; c < 5; ++c) {
      // Point 15 is in mid-flight, where the break shows; at release and target the paths
      // coincide. A squared distance under 1e-10 means a match within 1e-5.
      if ((path[15] - candidates[c][15]).sqrMagnitude() < 1e-10f) seen.insert(c);
    }
  }
  EXPECT_EQ(seen.size(), 5u);
  // The borrowed break is used for the flight alone: row 11 still has zero sideways keys after 60
  // pitches.
  for (const auto& o : TrajectoryManager::pitchData()[11].points) EXPECT_EQ(o.x, 0);
}

TEST_F(Trajectory, PositionAtATimeBlendsNeighbouringPoints) {
  const Path path = {{0, 0, 0}, {1, 2, 0}, {3, 2, 0}};
  ExpectNear(TrajectoryManager::CalculateTrajectoryPosition(path, 2, 0), {0, 0, 0});
  // Three points over 2 seconds make one second a segment, so at 1.5 the ball is halfway between
  // (1, 2, 0) and (3, 2, 0). A time past the end, like 9, gives the last point.
  ExpectNear(TrajectoryManager::CalculateTrajectoryPosition(path, 2, 0.5f), {0.5f, 1, 0});
  ExpectNear(TrajectoryManager::CalculateTrajectoryPosition(path, 2, 1.5f), {2, 2, 0});
  ExpectNear(TrajectoryManager::CalculateTrajectoryPosition(path, 2, 2), {3, 2, 0});
  ExpectNear(TrajectoryManager::CalculateTrajectoryPosition(path, 2, 9), {3, 2, 0});
}

TEST_F(Trajectory, BatContactOnlyOnTheHittingPartWhileTheBallCrossesThePlane) {
  // The ball runs from z 1 to z -1 over one second at a fixed bat-frame x; the bat is the
  // world frame itself.
  const struct { float x, batTime; bool contact; } cases[] = {
      {1, 0.5f, true},   {0.01f, 0.5f, true}, {1.99f, 0.5f, true}, {0, 0.5f, false},
      {2, 0.5f, false},  {-0.5f, 0.5f, false}, {1, 0, false},      {1, 1, false},
      {1, 0.2f, false},  // still in front of the bat at the later sample
  };
  // The ball is at z = 1 - 2t and meets the plane at 0.5. With a bat time of 0.2 and a window of
  // 0.25 the later sample is no later than 0.45, where z is still 0.1. The limits x 0 and x 2 do
  // not count as hits themselves.
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "x " << c.x << " at " << c.batTime);
    const Path path = {{c.x, 1, 1}, {c.x, 1, -1}};
    // The -7 values are markers: a miss must leave both outputs as they were.
    Vector3 point(-7, -7, -7);
    float time = -7;
    EXPECT_EQ(TrajectoryManager::CalculateCollision(path, 1, sv::Matrix4x4::identity(),
                                                    c.batTime, 0.25f, point, time),
              c.contact);
    if (c.contact) {
      ExpectNear(point, {c.x, 1, 0});
      EXPECT_NEAR(time, 0.5f, 1e-5);
    } else {
      ExpectNear(point, {-7, -7, -7});
      EXPECT_EQ(time, -7);
    }
  }
}

TEST_F(Trajectory, BatContactUsesTheBatsFrame) {
  // A bat pivoting at (5, 1, 0) and turned a quarter about y: its x runs along world -z.
  const sv::Matrix4x4 batToWorld = sv::Matrix4x4::TRS(
      {5, 1, 0}, sv::Quaternion::Euler(0, 90, 0), Vector3::one());
  // CalculateCollision takes the world-to-bat matrix, while the points on the bat are laid out in
  // world space with the matrix before inversion.
  const sv::Matrix4x4 worldToBat = batToWorld.inverse();
  const Vector3 along = batToWorld.MultiplyVector({1, 0, 0});
  const Vector3 across = batToWorld.MultiplyVector({0, 0, 1});
  const Vector3 onBat = Vector3(5, 1, 0) + along * 1.5f;
  const Path path = {onBat + across, onBat - across};
  Vector3 point;
  float time = 0;
  ASSERT_TRUE(TrajectoryManager::CalculateCollision(path, 1, worldToBat, 0.5f, 0.1f, point, time));
  ExpectNear(point, onBat);
  // One unit further along puts the crossing at x 2.5 in the bat's frame, past the end of the
  // hitting part at 2.
  const Path beyond = {onBat + along + across, onBat + along - across};
  EXPECT_FALSE(TrajectoryManager::CalculateCollision(beyond, 1, worldToBat, 0.5f, 0.1f, point, time));
}

TEST_F(Trajectory, GroundTracksCross) {
  // Only x and z count: the start height 3 and the falling -1 play no part, and the result has y
  // 0. In the next case (s, s) meets (10 - u, u) at s = u = 5.
  ExpectNear(TrajectoryManager::Calculate2DIntersectionPoint({0, 3, 0}, {2, -1, 0}, {5, 0, -5}, {0, 0, 1}),
             {5, 0, 0});
  ExpectNear(TrajectoryManager::Calculate2DIntersectionPoint({0, 0, 0}, {1, 0, 1}, {10, 0, 0}, {-1, 0, 1}),
             {5, 0, 5});
  // Parallel tracks: the player's own spot on the ground.
  ExpectNear(TrajectoryManager::Calculate2DIntersectionPoint({0, 0, 0}, {1, 0, 0}, {3, 2, 4}, {2, 0, 0}),
             {3, 0, 4});
}

TEST_F(Trajectory, BattedBallLandingPointAndFlightTime) {
  // From home plate at height 0: flight time 2 v sin(a) / g, carry v^2 sin(2a) / g along the
  // hit direction; the 30-point free flight over that time ends on the landing point.
  const struct { float angle, speed, direction; } cases[] = {
      {10, 20, 0}, {25, 30, 45}, {45, 30, 45}, {60, 25, 80}, {80, 15, 30}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.angle << " deg at " << c.speed);
    const float a = c.angle * sv::Mathf::Deg2Rad, d = c.direction * sv::Mathf::Deg2Rad;
    const float flat = c.speed * std::cos(a);
    const Vector3 vel(flat * std::cos(d), c.speed * std::sin(a), flat * std::sin(d));
    // For 45 degrees at 30 this is 2 * 21.21 / 9.81 = 4.32 s, with a carry of 900 / 9.81 = 91.7.
    const float time = 2 * c.speed * std::sin(a) / kG;
    const float carry = c.speed * c.speed * std::sin(2 * a) / kG;
    const auto landing = TrajectoryManager::CalculateLandingPoint({0, 0, 0}, vel);
    ASSERT_TRUE(landing.has_value());
    ExpectNear(*landing, {carry * std::cos(d), 0, carry * std::sin(d)});
    Path flight;
    TrajectoryManager::CalculateGravityTrajectoryVelocity(flight, {0, 0, 0}, vel, time, 30);
    ASSERT_EQ(flight.size(), 30u);
    ExpectNear(flight.back(), *landing);
    EXPECT_NEAR(TrajectoryManager::CalculateTotalTime({0, 0, 0}, *landing, flat), time, 1e-4);
  }
}

TEST_F(Trajectory, LandingPointEdges) {
  // Already on the ground and falling: its own spot.
  ExpectNear(*TrajectoryManager::CalculateLandingPoint({4, 0, 6}, {1, -3, 1}), {4, 0, 6});
  // Rising from 2: ahead along its horizontal velocity, at the later root.
  const float t = (4 + std::sqrt(16 + 2 * kG * 2)) / kG;
  ExpectNear(*TrajectoryManager::CalculateLandingPoint({0, 2, 0}, {3, 4, 1}), {3 * t, 0, t});
  // Down to a raised level: y of the result is still 0.
  const float t1 = (0 + std::sqrt(2 * kG * 1)) / kG;
  ExpectNear(*TrajectoryManager::CalculateLandingPoint({0, 2, 0}, {1, 0, 0}, 1), {t1, 0, 0});
  // Below the level and never rising to it: no landing.
  EXPECT_FALSE(TrajectoryManager::CalculateLandingPoint({0, -5, 0}, {1, 1, 0}).has_value());
  EXPECT_FALSE(TrajectoryManager::CalculateLandingPoint({0, 0.5f, 0}, {1, 0, 0}, 3).has_value());
}

TEST_F(Trajectory, ArcLaunchVelocityReachesTheEndPointAtTheFlightTime) {
  const Vector3 from(20, 1.5f, 3), to(0, 0.5f, 24);
  const float time = TrajectoryManager::CalculateTotalTime(from, to, 18);
  // The flight time comes from the ground distance alone: 29 / 18 = 1.61 s. The upward speed then
  // has to allow for gravity and the drop of 1, about 7.28 here.
  EXPECT_NEAR(time, std::hypot(20.0f, 21.0f) / 18, 1e-6);
  const Vector3 v = TrajectoryManager::CalculateVelocity(from, to, 18);
  ExpectNear(from + v * time - Vector3(0, 0.5f * kG * time * time, 0), to);
}

TEST_F(Trajectory, SpinRateAndAxis) {
  // The axis is compared as returned, not normalised. The rate is not proportional to speed: 90
  // gives 2907.36, where 90 / 102 of 3672 would be 3240. The knuckleball's rate is 0, and type 40
  // gets a vertical axis with the usual rate.
  const struct { EPitchType type; float fps; EHandedness hand; Vector3 axis; float rate; } cases[] = {
      {EPitchType::Fastball, 102, EHandedness::Right, {1, 0.514f, -1}, 3672},
      {EPitchType::Fastball, 90, EHandedness::Right, {1, 0.514f, -1}, 2907.36f},
      {EPitchType::Curve, 90, EHandedness::Left, {-1, 1.414f, 1}, 2907.36f},
      {EPitchType::Knuckleball, 90, EHandedness::Right, {1, 0, -1}, 0},
      {EPitchType::Slurve, 102, EHandedness::Both, {-1, -3.413f, 1}, 3672},
      {static_cast<EPitchType>(40), 102, EHandedness::Right, {0, 1, 0}, 3672},
  };
  for (const auto& c : cases) {
    Vector3 axis;
    float rate = -1;
    TrajectoryManager::GetSpinAngularVelocityForPitch(c.type, c.fps, c.hand, axis, rate);
    ExpectNear(axis, c.axis, 1e-6f);
    EXPECT_NEAR(rate, c.rate, 0.01);
  }
}

TEST(PitchTable, RowsCarryTheirTypeStyleSpeedAndBreak) {
  const auto& table = TrajectoryManager::pitchData();
  for (int i = 0; i < baseball::kPitchTypeCount; ++i) {
    // These tests find a row by casting the type to an index, so a row out of order would pair a
    // pitch with another type's break.
    EXPECT_EQ(static_cast<int>(table[i].pitchType), i);
    // Rows 0 and 2 have three keys, the others five.
    const size_t n = (i == 0 || i == 2) ? 3 : 5;
    ASSERT_EQ(table[i].points.size(), n);
    EXPECT_EQ(table[i].points.front().x, 0);
    EXPECT_EQ(table[i].points.back().y, 0);
  }
  EXPECT_EQ(table[9].name, "2 Seam Fastball");
  EXPECT_EQ(table[15].name, "12-to-6 Curve");
  EXPECT_EQ(table[0].speed, 95);
  EXPECT_EQ(table[5].pitchStyle, baseball::EPitchStyle::FastMovement);
  EXPECT_EQ(table[17].pitchStyle, baseball::EPitchStyle::Change);
  EXPECT_FLOAT_EQ(table[16].points[2].x, -4);
}

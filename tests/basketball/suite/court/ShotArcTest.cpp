#include <gtest/gtest.h>

#include <cmath>

#include "basketball/suite/court/ShotArc.h"

namespace suite {
namespace {

TEST(ShotArc, FlightTimeIsLinearInDistanceAndUnclamped) {
  ShotArc::Settings s;
  EXPECT_NEAR(ShotArc::FlyTime(s, 1), 1.1f, 1e-5);
  EXPECT_NEAR(ShotArc::FlyTime(s, 7.17f), 1.5f, 1e-5);
  EXPECT_NEAR(ShotArc::FlyTime(s, 4.085f), 1.3f, 1e-5);
  EXPECT_GT(ShotArc::FlyTime(s, 10), 1.5f);
}

TEST(ShotArc, RightAndLeftStandTwoSideStepsApart) {
  ShotArc::Settings s;
  for (float z : {1.0f, 4.0f, 7.17f}) {
    float step = std::acos(1 - 2 * 0.13f * 0.13f / (z * z)) * 180 / 3.14159265f;
    EXPECT_NEAR(ShotArc::SideStep(s, z), step, 1e-3) << z;
    float left = ShotArc::PlacedAngle(s, 10, z, PositionDirection::LEFT);
    float right = ShotArc::PlacedAngle(s, 10, z, PositionDirection::RIGHT);
    EXPECT_NEAR(left - right, 2 * step, 1e-3) << z;
    EXPECT_EQ(ShotArc::PlacedAngle(s, 10, z, PositionDirection::CENTER), 10);
  }
  // A ball nearer than its own radius has no real angle: the step stays finite.
  EXPECT_TRUE(std::isfinite(ShotArc::SideStep(s, 0.05f)));
}

// Integrating the launch under gravity reaches ring height after the flight time and covers
// the forward distance, whatever gravity is set.
TEST(ShotArc, LaunchReachesRingHeightAtFlightTime) {
  ShotArc::Settings s;
  for (float g : {-9.81f, -5.0f, -20.0f}) {
    float z = 5, t = ShotArc::FlyTime(s, z), h = 1.6f;
    sv::Vector3 v = ShotArc::LaunchVelocity(s, z / t, 0, h, g, t);
    EXPECT_NEAR(v.y * t + 0.5f * g * t * t, h, 1e-4) << g;
    EXPECT_NEAR(v.z * t, z, 1e-4);
    EXPECT_EQ(v.x, 0);
  }
}

TEST(ShotArc, YawIsWrappedAndClampedSoNoLaunchIsHuge) {
  ShotArc::Settings s;
  struct Case {
    float yaw, expectedYaw;
  };
  for (Case c : {Case{10, 10}, Case{-20, -20}, Case{89.999f, 30}, Case{90, 30}, Case{-90, -30},
                 Case{370, 10}, Case{-350, 10}, Case{180, 30}}) {
    sv::Vector3 v = ShotArc::LaunchVelocity(s, 4, c.yaw, 1, -9.81f, 1.3f);
    EXPECT_NEAR(v.x, 4 * std::tan(c.expectedYaw * 3.14159265f / 180), 1e-3) << c.yaw;
  }
}

}  // namespace
}  // namespace suite

/*
 * Checks the built park in two ways: FieldingManager's wall look-ups have to agree with the park's
 * own measures, and batted balls have to end in the right status. Here the ball gets its status by
 * flying into the ground and walls under physics, with no layers handed to it by the test.
 */
#include <gtest/gtest.h>

#include "baseball/field/Ball.h"
#include "baseball/field/Ballpark.h"
#include "baseball/field/FieldingManager.h"
#include "baseball/field/TrajectoryManager.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "tests/support/TestApp.h"

using baseball::Ball;
using baseball::BallStatus;
using baseball::Ballpark;
using baseball::FieldingManager;
using baseball::TrajectoryManager;
using sv::Vector3;

namespace {

class Park : public ::testing::Test {
 protected:
  void SetUp() override {
    sv::Physics::SetGravity({0, -9.81f, 0});
    app.LoadScene("park", [&](sv::Scene&) {
      Ballpark::Build();
      auto* go = sv::GameObject::Create("ball");
      go->AddComponent<sv::Rigidbody>();
      go->AddComponent<sv::SphereCollider>()->SetRadius(0.05f);
      ball = go->AddComponent<Ball>();
    });
  }

  // A batted ball from the plate at that hit angle, aimed to come down `carry` away.
  BallStatus Hit(float angle, float carry, float speed) {
    const Vector3 start(0, 1, 0);
    // Angle 0 runs along x and 90 along z, the two foul lines, so -10 and 100 are each ten degrees
    // into foul ground.
    const Vector3 end = FieldingManager::HitDirection(angle) * carry;
    TrajectoryManager::Path path;
    TrajectoryManager::CalculateGravityTrajectory(path, start, end, speed);
    ball->Launch(path, TrajectoryManager::CalculateTotalTime(start, end, speed));
    app.StepUntil([&] { return ball->HasLanded(); }, 12);
    // The status can still change after the first landing, as when a ball runs on into the wall,
    // so three more seconds pass before it is read.
    app.StepSeconds(3);
    return ball->status;
  }

  sv::test::TestApp app;
  Ball* ball = nullptr;
};

}  // namespace

TEST_F(Park, WallLookUpsMeetThePark) {
  FieldingManager field;
  EXPECT_NEAR(field.GetWallPosAndHeight(0).x, Ballpark::kWallAtLines, 0.5f);
  EXPECT_NEAR(field.GetWallPosAndHeight(90).z, Ballpark::kWallAtLines, 0.5f);
  const Vector3 centre = field.GetWallPosAndHeight(45);
  // The y is left out so that only the distance along the ground is compared.
  EXPECT_NEAR(Vector3(centre.x, 0, centre.z).magnitude(), Ballpark::kWallAtCentre, 0.6f);
  // Toward the backstop from the plate the foul wall is met.
  const Vector3 back = FieldingManager::GetWallPosFromPlayerPosition({0, 0, 0}, {-1, 0, -1});
  // The expected x is -17.75, a quarter short of -18 on the side of the plate.
  EXPECT_NEAR(back.x, -18 + 0.25f, 0.3f);
}

TEST_F(Park, BattedBallsEndFairFoulOnTheWallOrGone) {
  EXPECT_EQ(Hit(45, 60, 25), BallStatus::LandedFair);
  EXPECT_EQ(Hit(-10, 40, 25), BallStatus::LandedFoul);
  EXPECT_EQ(Hit(100, 40, 25), BallStatus::LandedFoul);
  EXPECT_EQ(Hit(45, 200, 40), BallStatus::HomeRun);
  // A liner that comes down short of the fence and runs on into the wall.
  EXPECT_EQ(Hit(45, 108, 45), BallStatus::WallFair);
}

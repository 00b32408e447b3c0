/*
 * Drives a single Ball through layer contacts, launches, a catch and its trail switch, and checks
 * the status, state and numbers that come out. The fixture puts a fresh ball in a small scene
 * before each test. The status tests hand layers straight to the ball after InitPosition, so they
 * need no park around it, while the flight tests launch a path and either ask the ball about it or
 * step the app along it. The catch test loads a second scene and carries on with the ball made
 * there.
 */
#include <gtest/gtest.h>

#include "baseball/field/Ball.h"
#include "baseball/field/TrajectoryManager.h"
#include "baseball/foundation/root/QualityManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/TrailRenderer.h"
#include "platform/time/Time.h"
#include "tests/support/TestApp.h"

using baseball::Ball;
using baseball::BallStatus;
using sv::Vector3;

namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

class BallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The names go in before the scene is loaded, so they are in place when the ball is created:
    // kLayerNames[0] goes to layer 20 and kLayerNames[5] to layer 25.
    for (int i = 0; i < 6; ++i) sv::LayerMask::SetLayerName(20 + i, Ball::kLayerNames[i]);
    sv::Physics::SetGravity({0, -9.81f, 0});
    // Set again for each test, because the trail test forces other levels and ends on Medium.
    baseball::QualityManager::ForceQuality(baseball::Quality::High);
    app.LoadScene("ball", [&](sv::Scene&) {
      auto* go = sv::GameObject::Create("ball");
      go->AddComponent<sv::Rigidbody>();
      go->AddComponent<sv::SphereCollider>()->SetRadius(0.04f);
      go->AddComponent<sv::TrailRenderer>();
      // Ball is added last, so the body, collider and trail are already on the object by then.
      ball = go->AddComponent<Ball>();
    });
  }
  sv::test::TestApp app;
  // Points into the loaded scene, so a test that loads another scene has to set it again.
  Ball* ball = nullptr;
};

// The status a ball ends in after meeting the layers in order.
BallStatus After(Ball& ball, std::initializer_list<int> layers, Vector3 at = {10, 0, 10}) {
  // All the cases run on the same ball, so each starts from InitPosition; otherwise the status of
  // the last case would carry over into the next.
  ball.InitPosition(at);
  for (int layer : layers) ball.HandleCollisionWithLayer(layer);
  return ball.status;
}

}  // namespace

TEST_F(BallTest, StatusFollowsWhatTheBallMeets) {
  const int ground = Ball::LAYER_GROUND, homeRun = Ball::LAYER_HOMERUN, pole = Ball::LAYER_POLE,
            fairWall = Ball::LAYER_FAIR_WALL, foulOver = Ball::LAYER_FOUL_OVER,
            foulWall = Ball::LAYER_FOUL_WALL;
  // The order of the layers matters, since each contact builds on the status so far. A ball that
  // meets homeRun first is a HomeRun, but after the ground or the fair wall it is a HomeRunDouble.
  // HomeRun and OverWallFoul are final: the rows that go on to further layers after them still
  // expect the same status.
  const struct { Vector3 at; std::initializer_list<int> layers; BallStatus status; } cases[] = {
      {{10, 0, 0.5f}, {ground}, BallStatus::LandedFair},
      {{10, 0, -0.5f}, {ground}, BallStatus::LandedFoul},
      {{0, 0, 10}, {ground}, BallStatus::LandedFoul},          // on the third-base line
      {{10, 0, 0}, {ground}, BallStatus::LandedFoul},          // on the first-base line
      {{60, 1, 60}, {fairWall}, BallStatus::WallFair},
      {{60, 1, 60}, {fairWall, homeRun}, BallStatus::HomeRunDouble},
      {{60, 1, 60}, {homeRun}, BallStatus::HomeRun},
      {{60, 1, 60}, {pole}, BallStatus::HomeRun},
      {{60, 0, 60}, {ground, homeRun}, BallStatus::HomeRunDouble},
      {{60, 0, 60}, {ground, foulWall}, BallStatus::WallFair},
      {{60, 0, 60}, {ground, foulOver}, BallStatus::HomeRunDouble},
      {{60, 0, -5}, {ground, foulWall}, BallStatus::WallFoul},
      {{60, 0, -5}, {ground, foulWall, foulOver}, BallStatus::OverWallFoul},
      {{60, 0, -5}, {ground, foulWall, foulOver, homeRun, ground}, BallStatus::OverWallFoul},
      {{60, 0, -5}, {ground, fairWall}, BallStatus::WallFoul},
      {{60, 1, -5}, {foulOver}, BallStatus::OverWallFoul},
      {{60, 1, 60}, {homeRun, fairWall, ground, foulWall}, BallStatus::HomeRun},
      {{60, 1, 60}, {7, 0}, BallStatus::InAir},  // other layers change nothing
  };
  for (const auto& c : cases) {
    EXPECT_EQ(After(*ball, c.layers, c.at), c.status) << c.at.x << "," << c.at.z;
  }
  // The first ground contact fixes the landing spot and with it fair or foul. In the second call
  // the ball comes down at z -5 and then meets two foul layers, and the answer is still foul.
  After(*ball, {ground}, {10, 0, 0.5f});
  EXPECT_TRUE(ball->IsLandingPositionFair());
  EXPECT_FLOAT_EQ(ball->landingSpotZ, 0.5f);
  After(*ball, {ground, foulWall, foulOver}, {60, 0, -5});
  EXPECT_FALSE(ball->IsLandingPositionFair());
}

// A quarter of the speed is kept on each axis, so {8, 4, 8} becomes {2, 1, 2}. If the second
// contact slowed the ball again it would be down to {0.5, 0.25, 0.5}.
TEST_F(BallTest, WallsTakeThreeQuartersOfTheSpeed) {
  ball->InitPosition({60, 1, 60});
  ball->EnableBallPhysics(true);
  auto* body = ball->gameObject()->GetComponent<sv::Rigidbody>();
  body->SetVelocity({8, 4, 8});
  ball->HandleCollisionWithLayer(Ball::LAYER_FAIR_WALL);
  ExpectNear(body->velocity(), {2, 1, 2});
  ball->HandleCollisionWithLayer(Ball::LAYER_FAIR_WALL);  // already WallFair: no change
  ExpectNear(body->velocity(), {2, 1, 2});
}

TEST_F(BallTest, ReplaysThePathOneStepLateThenFlysFree) {
  baseball::TrajectoryManager::Path path;
  const float time = baseball::TrajectoryManager::CalculateTrajectory(
      path, {10.97f, 1.78f, 10.86f}, {0, 0.8f, 0}, baseball::EPitchType::Fastball, 0, 14);
  // The count is fixed here because the last segment's indexes, 32 and 33, and the factor 34 below
  // depend on it.
  ASSERT_EQ(path.size(), 34u);
  const float duration = 0.9f;
  (void)time;
  ball->Launch(path, duration);
  EXPECT_EQ(ball->state, Ball::State::FlyingTrajectory);
  ExpectNear(ball->transform()->position(), path[0]);
  app.StepUntil([&] { return ball->CurrentTime() >= 0.45f; }, 2);
  EXPECT_EQ(ball->state, Ball::State::FlyingTrajectory);
  // The ball shows the place of the step before, so one fixed step is taken off the clock before
  // asking the path where the ball should be.
  const float seen = ball->CurrentTime() - sv::Time::fixedDeltaTime();
  ExpectNear(ball->CurrentPosition(), ball->GetPositionForTime(seen), 1e-2f);

  app.StepUntil([&] { return ball->state == Ball::State::FlyingFree; }, 2);
  ASSERT_EQ(ball->state, Ball::State::FlyingFree);
  EXPECT_GE(ball->CurrentTime(), duration);
  // The ball leaves the path with the last segment times the number of points over the duration.
  // The wide tolerance leaves room for what gravity adds once the ball flies free.
  const Vector3 last = (path[33] - path[32]) * 34 / duration;
  ExpectNear(ball->CurrentVelocity(), last, 0.25f);
}

TEST_F(BallTest, LandingSpotsAndLookAhead) {
  // A path that ends on the ground: its own last crossing of y = 0, found from the end.
  const Ball::Path grounder = {{0, 1, 0}, {4, 2, 4}, {8, 1, 8}, {12, -1, 12}};
  ball->Launch(grounder, 3);
  // The last segment falls from y 1 to y -1, so it crosses zero halfway between x 8 and x 12.
  EXPECT_FLOAT_EQ(ball->landingSpotX, 10);
  EXPECT_FLOAT_EQ(ball->landingSpotZ, 10);
  EXPECT_TRUE(ball->IsLandingPositionFair());
  EXPECT_FLOAT_EQ(ball->GetMaxElevation(), 2);
  // Half of the 3 seconds is index 1.5 on points numbered 0 to 3, midway between {4, 2, 4} and {8,
  // 1, 8}.
  ExpectNear(ball->GetPosAfterTime(1.5f), {6, 1.5f, 6});
  // Past the end the last segment flies on under gravity.
  const Vector3 v = (grounder[3] - grounder[2]) * 4 / 3;
  // Time 4 is one second past the end: the leaving velocity counts once and gravity takes 9.81 / 2
  // = 4.905 off the height.
  ExpectNear(ball->GetPosAfterTime(4), grounder[3] + v - Vector3(0, 4.905f, 0));

  // A path ending in the air lands where its last segment's flight comes down.
  const Ball::Path fly = {{0, 1, 0}, {5, 6, 5}, {10, 5, 10}};
  ball->Launch(fly, 2);
  // The last segment is {5, -1, 5}; with 3 points in 2 seconds that is a velocity of {7.5, -1.5,
  // 7.5} from a height of 5, so the ball comes down beyond x 10.
  const auto expected = *baseball::TrajectoryManager::CalculateLandingPoint(fly[2], (fly[2] - fly[1]) * 3 / 2);
  EXPECT_NEAR(ball->landingSpotX, expected.x, 1e-3);
  EXPECT_GT(ball->landingSpotX, 10);

  const Ball::Path low = {{0, -1, 0}, {1, -2, 1}};
  ball->Launch(low, 1);
  // Both points lie below the ground, and the highest elevation is still reported as 0, not -1.
  EXPECT_FLOAT_EQ(ball->GetMaxElevation(), 0);

  // A launch without a usable path is refused and the ball stays on the last one.
  ball->Launch({{5, 5, 5}}, 1);
  ball->Launch(low, 0);
  // Two points show that the one-point path did not replace `low`; the second launch was refused
  // for its duration of zero.
  EXPECT_EQ(ball->Trajectory().size(), 2u);
  EXPECT_EQ(ball->Trajectory()[0], low[0]);
}

TEST_F(BallTest, CloseToHomePlate) {
  // The spot is written straight into the ball, without a launch. {-20, 0} counts as close
  // although it is farther from the plate than {12, 0}, so the rule is not plain distance.
  const struct { float x, z; bool close; } spots[] = {
      {10, 2, true}, {2, 10, true}, {-20, 0, true}, {0, 0, true}, {10, 4, false}, {12, 0, false}};
  for (const auto& s : spots) {
    ball->landingSpotX = s.x;
    ball->landingSpotZ = s.z;
    EXPECT_EQ(ball->IsLandingPositionVeryCloseToHomePlate(), s.close) << s.x << "," << s.z;
  }
}

TEST_F(BallTest, CatchAndReleaseKeepTheStatus) {
  sv::GameObject* hand = nullptr;
  app.LoadScene("hand", [&](sv::Scene&) {
    hand = sv::GameObject::Create("hand");
    hand->transform()->SetPosition({3, 1, 3});
    auto* go = sv::GameObject::Create("ball");
    go->AddComponent<sv::Rigidbody>();
    ball = go->AddComponent<Ball>();
  });
  // No shadow marker in this scene: catching logs and goes on.
  ball->Launch({{0, 1, 0}, {5, 1, 5}}, 1);
  ball->Catch(hand->transform(), hand->transform());
  EXPECT_TRUE(ball->HasBeenCaught());
  EXPECT_EQ(ball->Owner(), hand->transform());
  EXPECT_EQ(ball->status, BallStatus::InAir);
  // The path would carry the ball on toward {5, 1, 5}; while it is held it has to stay at the hand
  // instead.
  app.Step(2);
  ExpectNear(ball->transform()->position(), {3, 1, 3});
  EXPECT_EQ(ball->CurrentVelocity(), Vector3::zero());
  ball->Release();
  EXPECT_EQ(ball->state, Ball::State::FlyingFree);
  EXPECT_EQ(ball->Owner(), nullptr);
  // A ball still parented to the hand would go on moving with it after the release.
  EXPECT_EQ(ball->transform()->parent(), nullptr);
  ball->Release();  // not held: nothing
  EXPECT_EQ(ball->state, Ball::State::FlyingFree);
}

TEST_F(BallTest, TrailOnlyOnStrongerDevices) {
  auto* trail = ball->gameObject()->GetComponent<sv::TrailRenderer>();
  baseball::QualityManager::ForceQuality(baseball::Quality::Low);
  // Switched off first, so that the next check shows that asking for the trail on Low does not
  // turn it on.
  ball->SetTrailRender(false);
  ball->SetTrailRender(true);
  EXPECT_FALSE(trail->enabled());
  baseball::QualityManager::ForceQuality(baseball::Quality::Medium);
  ball->SetTrailRender(true);
  EXPECT_TRUE(trail->enabled());
  ball->SetTrailRender(false);
  EXPECT_FALSE(trail->enabled());
}

/*
 * Checks two users of a pitch path: the rules engine's search for the moment bat and ball meet,
 * and the mesh strip laid along the path. Both tests build their objects inside LoadScene and feed
 * them a path from TrajectoryManager. The swing test then carries the found point into the bat's
 * frame to see that it lies on the bat.
 */
#include <gtest/gtest.h>

#include "baseball/field/Ball.h"
#include "baseball/field/Bat.h"
#include "baseball/field/SwingGeometry.h"
#include "baseball/field/TestMesh.h"
#include "baseball/field/TrajectoryManager.h"
#include "baseball/match/rules/BaseballSim.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "tests/support/TestApp.h"

using sv::Vector3;

TEST(SwingGeometry, TheRulesEnginesSearchFindsTheBatMeetingThePitch) {
  sv::test::TestApp app;
  baseball::Ball* ball = nullptr;
  baseball::Bat* bat = nullptr;
  app.LoadScene("swing", [&](sv::Scene&) {
    auto* b = sv::GameObject::Create("ball");
    b->AddComponent<sv::Rigidbody>();
    ball = b->AddComponent<baseball::Ball>();
    auto* pivot = sv::GameObject::Create("pivot");
    pivot->transform()->SetPosition({-0.6f, 0.9f, 0.35f});
    bat = pivot->AddComponent<baseball::Bat>();
  });
  bat->angleCurve = sv::AnimationCurve::Linear(0, 0, 1, 1);
  bat->startAngle = -30;
  bat->endAngle = 30;
  bat->swingTime = 0.3f;
  // A pitch straight down the diagonal toward home, crossing the pivot's height.
  baseball::TrajectoryManager::Path path;
  const float time = baseball::TrajectoryManager::CalculateTrajectory(
      path, {10.97f, 0.9f, 10.86f}, {0, 0.9f, 0}, baseball::EPitchType::Fastball, 0, 30);
  ball->Launch(path, time);
  // The swing starts as the ball is two thirds of the way in.
  ball->currentTime = time * 0.6f;
  // The flight lasts 15.44 / 30 * 7 / 6 = 0.600 s, so the swing covers 0.36 to 0.66. The ball
  // reaches home at 0.515, when the linear arc has turned from -30 to about 1 degree.
  const baseball::SwingGeometry swing(*ball, *bat);
  baseball::BaseballSim sim;
  float collisionTime = 0, batAngle = 0;
  Vector3 point, direction;
  ASSERT_TRUE(sim.CalculateBatBallCollision(swing, collisionTime, batAngle, point, direction));
  EXPECT_GT(collisionTime, 0);
  EXPECT_LT(collisionTime, time);
  // collisionTime counts from the launch, the bat's time from the start of the swing, hence the
  // subtraction.
  const Vector3 onBat = bat->GetMatrixForTime(collisionTime - time * 0.6f).MultiplyPoint(point);
  EXPECT_GT(onBat.x, 0);
  EXPECT_LT(onBat.x, 2);
  EXPECT_NEAR(onBat.z, 0, 0.05f);
  // A ball already caught is never hit.
  ball->Catch(bat->transform(), nullptr);
  EXPECT_FALSE(sim.CalculateBatBallCollision(swing, collisionTime, batAngle, point, direction));
}

TEST(TestMesh, RibbonAlongThePitchPath) {
  sv::test::TestApp app;
  baseball::TestMesh* ribbon = nullptr;
  app.LoadScene("ribbon", [&](sv::Scene&) {
    auto* go = sv::GameObject::Create("ribbon");
    go->AddComponent<sv::MeshFilter>();
    ribbon = go->AddComponent<baseball::TestMesh>();
  });
  baseball::TrajectoryManager::Path path;
  baseball::TrajectoryManager::CalculateTrajectory(path, {10.97f, 1.78f, 10.86f}, {0, 0.8f, 0},
                                                   baseball::EPitchType::Curve, 0.6f, 30);
  ribbon->initSprite(path);
  const auto mesh = ribbon->gameObject()->GetComponent<sv::MeshFilter>()->mesh();
  // Point k owns vertices 2k and 2k + 1, so 34 points make 68, and 33 segments of two triangles
  // make 33 * 6 = 198 indices.
  ASSERT_EQ(mesh->vertices().size(), 68u);
  EXPECT_EQ(mesh->triangles().size(), 198u);
  EXPECT_EQ(mesh->vertices()[2], path[1] + Vector3(-0.03f, 0, 0.03f));
  EXPECT_EQ(mesh->vertices()[3], path[1] + Vector3(0.03f, 0, -0.03f));
  EXPECT_FLOAT_EQ(mesh->uv()[67].x, 33.0f / 34.0f);
  EXPECT_FLOAT_EQ(mesh->uv()[67].y, 1);
  // One point makes two vertices but no segment. The mesh fetched earlier shows the change, so
  // initSprite refills it in place.
  ribbon->initSprite({{1, 1, 1}});
  EXPECT_EQ(mesh->vertices().size(), 2u);
  EXPECT_TRUE(mesh->triangles().empty());
}

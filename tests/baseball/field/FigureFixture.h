#pragma once
#include <gtest/gtest.h>

#include <string>

#include "baseball/field/Ball.h"
#include "baseball/field/Ballpark.h"
#include "baseball/field/FieldClips.h"
#include "baseball/field/FieldingManager.h"
#include "baseball/field/PlayBoard.h"
#include "baseball/field/Player.h"
#include "baseball/field/Runner.h"
#include "baseball/field/TrajectoryManager.h"
#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/figure/Figure.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "tests/support/TestApp.h"

namespace baseball::test {

// The drawn ballpark with its colliders, the scene's ball under real physics, and figures on
// the jointed body with the field's clips, made on demand.
class FigureFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    sv::Physics::SetGravity({0, -9.81f, 0});
    PlayBoard::ResetPlay();
    Runner::bBallCaught = Runner::bBallDroppedIn = false;
    FieldingManager::currentManOnBase = {};
    app.LoadScene("field", [&](sv::Scene&) {
      Ballpark::Build();
      auto* go = sv::GameObject::Create("ball");
      // Swept, so a hard-hit ball meets the thin wall instead of passing into it.
      go->AddComponent<sv::Rigidbody>()->SetCollisionDetectionMode(
          sv::CollisionDetectionMode::ContinuousDynamic);
      go->AddComponent<sv::SphereCollider>()->SetRadius(0.05f);
      ball = go->AddComponent<Ball>();
    });
    PlayBoard::ball = ball;
  }

  template <class T = Player>
  T& Make(const sv::Vector3& at, int index = 0, const std::string& name = "Fielder") {
    sv::Figure& figure = sv::Figure::Create(name, {1.85f, 1});
    auto& clips = *figure.gameObject()->AddComponent<sv::Animation>();
    clips.playAutomatically = false;
    FieldClips::AddTo(clips);
    T& player = *figure.gameObject()->template AddComponent<T>();
    player.BallCarryingPoint = figure.point(sv::FigurePoint::GripL);
    player.iFieldingIndex = index;
    player.InitPosition(at);
    return player;
  }

  static bool Playing(const Player& player, std::string_view clip) {
    return player.gameObject()->GetComponent<sv::Animation>()->IsPlaying(clip);
  }

  // Sends the ball along a gravity arc from `from` to `to` that takes `seconds` to get there.
  void Fly(const sv::Vector3& from, const sv::Vector3& to, float seconds) {
    const sv::Vector3 flat(to.x - from.x, 0, to.z - from.z);
    TrajectoryManager::Path path;
    TrajectoryManager::CalculateGravityTrajectory(path, from, to, flat.magnitude() / seconds);
    ball->Launch(path, seconds);
  }

  // Rolls the ball along the ground in a straight line at that speed for `seconds`.
  void Roll(const sv::Vector3& from, const sv::Vector3& direction, float speed, float seconds) {
    TrajectoryManager::Path path;
    const int points = 30;
    for (int k = 0; k < points; ++k) {
      path.push_back(from + direction.normalized() * (speed * seconds * k / (points - 1)));
    }
    ball->Launch(path, seconds);
  }

  sv::test::TestApp app;
  Ball* ball = nullptr;
};

}  // namespace baseball::test

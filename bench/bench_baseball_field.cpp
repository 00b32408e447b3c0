#include <benchmark/benchmark.h>

#include "baseball/field/Ball.h"
#include "baseball/field/BallparkScene.h"
#include "baseball/field/Player.h"
#include "baseball/field/TrajectoryManager.h"
#include "baseball/play/HitChallengeScene.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/TestApp.h"

namespace {

// One headless frame of the Ballpark plays: nine fielders, a runner and the batter on jointed
// figures tracking, running and turning, the ball flying, caught and thrown, the park's physics.
void BM_BallparkPlaysFrame(benchmark::State& state) {
  sv::test::TestApp app;
  baseball::BallparkScene::Register();
  app.LoadScene(baseball::BallparkScene::kName);
  for (auto _ : state) app.Step();
}
BENCHMARK(BM_BallparkPlaysFrame);

// One headless frame of the batting challenge: the pitcher and the batter, the pitch or the
// batted ball, the follow camera, the challenge's screen and the chain canvas. The attempt runs
// to its end and stands on its panels once every pitch has gone by.
void BM_BattingChallengeFrame(benchmark::State& state) {
  sv::test::TestApp app;
  baseball::HitChallengeScene::Register();
  app.LoadScene(baseball::HitChallengeScene::kBuildIndex);
  for (auto _ : state) app.Step();
}
BENCHMARK(BM_BattingChallengeFrame);

// The chase's guess at where a rolling ball is met, run every frame of a chase.
void BM_CalculateBallFieldingPosition(benchmark::State& state) {
  sv::test::TestApp app;
  baseball::Ball* ball = nullptr;
  app.LoadScene("roll", [&](sv::Scene&) {
    auto* go = sv::GameObject::Create("ball");
    go->AddComponent<sv::Rigidbody>();
    ball = go->AddComponent<baseball::Ball>();
  });
  ball->Launch({{0, 0.1f, 0}, {30, 0.1f, 20}}, 3);
  sv::Vector3 fielder(40, 0, 10);
  for (auto _ : state) {
    benchmark::DoNotOptimize(baseball::Player::CalculateBallFieldingPosition(*ball, fielder, 3));
    fielder.x += 1e-4f;
  }
}
BENCHMARK(BM_CalculateBallFieldingPosition);

}  // namespace

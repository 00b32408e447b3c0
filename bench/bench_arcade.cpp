// Frame cost of the arcade basketball scene (game 10, the sliding basket with its cloth net)
// headless: the rack at rest, and a ball in flight through the net.
#include <benchmark/benchmark.h>

#include "basketball/arcade/ArcadeScene.h"
#include "basketball/arcade/Arcade_BSKBall.h"
#include "basketball/arcade/Arcade_BSKGameController.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/TestApp.h"

namespace {

using arcade::Arcade_BSKGameController;

// Game 10 past its count-down.
void Enter(sv::test::TestApp& t) {
  arcade::ArcadeScene::Register();
  t.LoadScene(arcade::ArcadeScene::kMultipleGame);
  t.StepUntil([] { return Arcade_BSKGameController::data->gameStatus ==
                          arcade::GameStatus::Status_Normal; });
}

void BM_ArcadeFrameAtRest(benchmark::State& state) {
  sv::test::TestApp t;
  Enter(t);
  for (auto _ : state) t.Step();
}
BENCHMARK(BM_ArcadeFrameAtRest)->Unit(benchmark::kMicrosecond);

// A ball dropped through the ring over and over, so the net takes it every time.
void BM_ArcadeFrameBallThroughTheNet(benchmark::State& state) {
  sv::test::TestApp t;
  Enter(t);
  Arcade_BSKGameController& stage = *Arcade_BSKGameController::data;
  stage.basketMove = false;
  sv::GameObject& ball = *stage.balls[0];
  auto& body = *ball.GetComponent<sv::Rigidbody>();
  int frame = 0;
  for (auto _ : state) {
    if (frame++ % 60 == 0) {
      body.SetVelocity({});
      ball.transform()->SetPosition(stage.basket->TransformPoint({0, 5.6f, 5.0f}));
    }
    t.Step();
  }
}
BENCHMARK(BM_ArcadeFrameBallThroughTheNet)->Unit(benchmark::kMicrosecond);

}  // namespace

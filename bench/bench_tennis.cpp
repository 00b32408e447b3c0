// Frame cost of the tennis court (game 13) headless: the serve bar running with both figures
// standing, and a rally in which the opponent keeps returning and both figures run.
#include <benchmark/benchmark.h>

#include "platform/core/Transform.h"
#include "sports/tennis/Opponent.h"
#include "sports/tennis/TennisBall.h"
#include "sports/tennis/TennisCourtScene.h"
#include "sports/tennis/TennisGameManager.h"
#include "tests/support/TestApp.h"

namespace {

using tennis::TennisGameManager;

void Enter(sv::test::TestApp& t) {
  tennis::TennisCourtScene::Register();
  t.LoadScene(tennis::TennisCourtScene::kGame);
  t.Step(2);
}

void BM_TennisFrameServeBar(benchmark::State& state) {
  sv::test::TestApp t;
  Enter(t);
  for (auto _ : state) t.Step();
}
BENCHMARK(BM_TennisFrameServeBar)->Unit(benchmark::kMicrosecond);

// A ball sent at the opponent every second: it runs to it and returns it to the player.
void BM_TennisFrameRally(benchmark::State& state) {
  sv::test::TestApp t;
  Enter(t);
  TennisGameManager& match = *TennisGameManager::instance;
  match.playerServeOnly = true;
  int frame = 0;
  for (auto _ : state) {
    if (frame++ % 60 == 0) {
      match.resetting = true;  // no point ends the rally
      if (match.ballScript) match.ballScript->Retire();
      match.spawnPos->SetPosition({0.5f, 1.2f, 0.4f});
      match.Serve();
      match.ballScript->playerHit = true;
      match.ballScript->Launch({0, 0, 4});
    }
    t.Step();
  }
}
BENCHMARK(BM_TennisFrameRally)->Unit(benchmark::kMicrosecond);

}  // namespace

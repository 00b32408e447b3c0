#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <memory>
#include <string>

#include "baseball/foundation/root/BackKeyManager.h"
#include "baseball/match/GameControl.h"
#include "baseball/match/game/GameManager.h"
#include "baseball/play/MatchScene.h"
#include "platform/render/Window.h"
#include "tests/baseball/play/MatchPlayer.h"
#include "tests/support/TestApp.h"

namespace {

using baseball::GameplayManager;
using baseball::UIPlaying;

// The scene "main" with a new quick game, the user's side played through the screen's controls,
// stepped until the first batted ball is in play: all thirteen figures on the field.
struct Match {
  sv::test::TestApp app{7};
  baseball::testing::MatchPlayer player;

  Match() {
    baseball::GameManager::Install();
    baseball::BackKeyManager::Init();
    app.LoadScene(baseball::MatchScene::kName, &baseball::MatchScene::Build);
    app.StepUntil(
        [this] {
          Act();
          const auto* control = baseball::GameControl::instance.get();
          return control && control->fsm.CurrentState() &&
                 control->fsm.CurrentState()->ClassName() == "HitInAirState";
        },
        600);
  }
  void Act() {
    if (GameplayManager::Instance && UIPlaying::instance) {
      player.Act(*UIPlaying::instance, *GameplayManager::Instance);
    }
  }
  // One frame of the match played on: the play, then the next pitches.
  void Step() {
    Act();
    app.Step();
  }
};

void BM_MainFrameHeadless(benchmark::State& state) {
  Match match;
  for (auto _ : state) match.Step();
}
BENCHMARK(BM_MainFrameHeadless)->Unit(benchmark::kMicrosecond);

// The same frames drawn at 1280x720 on the offscreen surface, waiting for the GPU each frame.
void BM_MainFrameDrawn(benchmark::State& state) {
  std::string error;
  auto window = sv::Window::Open({"bench", 1280, 720, true, false}, error);
  if (!window) {
    state.SkipWithError(error.c_str());
    return;
  }
  Match match;
  for (auto _ : state) {
    window->Poll();
    match.Step();
    window->Present();
    glFinish();
  }
  window->Screenshot("bench_baseball_main.png");
}
BENCHMARK(BM_MainFrameDrawn)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

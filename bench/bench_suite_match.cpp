// Frame cost of a basketball suite court in a head-to-head match headless: the computer shooter
// throwing on its own beside the user's ball, with the match clock and both energy bars running.
#include <benchmark/benchmark.h>

#include "basketball/suite/court/ShootBase.h"
#include "basketball/suite/data/GameController.h"
#include "basketball/suite/data/GlobalData.h"
#include "basketball/suite/scenes/CourtScenes.h"
#include "basketball/suite/scenes/SuiteGlobal.h"
#include "tests/support/TestApp.h"

namespace {

void BM_SuiteClassicMatchFrame(benchmark::State& state) {
  sv::test::TestApp t;
  t.LoadScene("Court", [](sv::Scene&) {
    suite::GlobalData& data = suite::SuiteGlobal::Ensure();
    data._playModel = suite::ControllerMode::Classic;
    data._classicGameTime[0] = 100000;
    suite::CourtScenes::Build(1);
  });
  t.StepSeconds(4);
  for (auto _ : state) t.Step();
}
BENCHMARK(BM_SuiteClassicMatchFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

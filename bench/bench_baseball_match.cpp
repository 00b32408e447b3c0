// Whole baseball games played by the rules engine alone (two computer sides, nine innings),
// pitch by pitch: the cost of the at-bat model, the hit rules and the booking of every play.
#include <benchmark/benchmark.h>

#include "baseball/foundation/root/AppManager.h"
#include "baseball/match/rules/GameSimulator.h"
#include "baseball/match/rules/RulesRandom.h"
#include "platform/log/Debug.h"
#include "platform/math/Random.h"

namespace {

void BM_SimulatedGame(benchmark::State& state) {
  sv::Debug::SetLevel("off");
  baseball::AppManager app;
  app.StorageManager = std::make_unique<baseball::StorageManager>();
  if (!app.StorageManager->LoadPlayerData()) state.SkipWithError("the tables did not load");
  sv::Random::InitState(1);
  const baseball::RosterData home = app.StorageManager->GetRosterData(3);
  const baseball::RosterData visiting = app.StorageManager->GetRosterData(3);
  int64_t pitches = 0;
  int64_t runs = 0;
  uint32_t seed = 1;
  for (auto _ : state) {
    sv::Random::InitState(seed++);
    app.ActiveGame =
        baseball::GameSimulator::NewGame(app, home, visiting, baseball::EMatchInnings::nine);
    const baseball::BoxScore box =
        baseball::GameSimulator(app, baseball::EngineRandom::Shared()).Play();
    pitches += box.pitches;
    runs += app.ActiveGame->Scoreboard->HomeTeamScore +
            app.ActiveGame->Scoreboard->VisitingTeamScore;
    sv::Debug::ClearLines();
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["pitches/game"] =
      benchmark::Counter(static_cast<double>(pitches) / state.iterations());
  state.counters["runs/game"] = benchmark::Counter(static_cast<double>(runs) / state.iterations());
  sv::Debug::SetLevel("info");
}
BENCHMARK(BM_SimulatedGame)->Unit(benchmark::kMicrosecond);

}  // namespace

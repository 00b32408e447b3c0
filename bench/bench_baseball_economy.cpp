#include <benchmark/benchmark.h>

#include <memory>

#include "baseball/foundation/root/AppManager.h"
#include "platform/core/GameObject.h"
#include "platform/math/Random.h"
#include "tests/support/TestApp.h"

namespace {

using namespace baseball;

// A headless run with the baseball root object and a new career on the authored tables, kept for
// the whole program.
AppManager& Root() {
  static sv::test::TestApp app;
  static AppManager* root = [] {
    app.LoadScene("menu", [](sv::Scene&) {
      sv::GameObject::Create("AppManager")->AddComponent<AppManager>();
    });
    app.Step();
    return AppManager::instance.get();
  }();
  return *root;
}

MyTeamData& Career() { return *Root().StoreManager->myTeamData; }

// One automatic game between the user's first team and a level-1 season opponent.
void BM_AutoGame(benchmark::State& state) {
  AppManager& root = Root();
  sv::Random::InitState(7);
  const RosterData user = *Career().rosterData;
  const RosterData opponent = root.StorageManager->GetRosterData(4);
  int wins = 0;
  for (auto _ : state) {
    int s1 = 0;
    int s2 = 0;
    wins += root.AutoGame(user, opponent, s1, s2);
    benchmark::DoNotOptimize(s1);
  }
  benchmark::DoNotOptimize(wins);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AutoGame);

// A whole long season: created, then every game played automatically and booked (which
// simulates the other teams' days and saves the career after each game) until it ends.
void BM_FullSeasonBooked(benchmark::State& state) {
  AppManager& root = Root();
  MyTeamData& career = Career();
  sv::Random::InitState(11);
  int64_t games = 0;
  for (auto _ : state) {
    career.matchResult = nullptr;
    career.seasonData = root.StorageManager->GetMySeasonData(1, SeasonType::LONG);
    while (career.seasonData && !(career.matchResult && career.matchResult->type == 1)) {
      career.matchResult = nullptr;
      int s1 = 0;
      int s2 = 0;
      const bool won =
          root.AutoGame(*career.rosterData, *career.seasonData->GetRosterData(), s1, s2);
      root.StoreMatchupGameResult(EMatchType::LeagueGame, won, true, s1, s2, s1 + 5);
      ++games;
    }
    career.seasonData = nullptr;
  }
  state.counters["games"] =
      benchmark::Counter(static_cast<double>(games), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FullSeasonBooked)->Unit(benchmark::kMillisecond);

}  // namespace

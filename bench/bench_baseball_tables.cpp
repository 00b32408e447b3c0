// Loading the sixteen baseball data tables at start-up; it should stay well under 20 ms.
#include <benchmark/benchmark.h>

#include <map>

#include "baseball/foundation/career/StorageManager.h"
#include "platform/resources/Resources.h"

namespace {

// From the files under data/, as the game starts.
void BM_LoadAllTables(benchmark::State& state) {
  for (auto _ : state) {
    baseball::StorageManager storage;
    if (!storage.LoadPlayerData()) state.SkipWithError("the tables did not load");
    benchmark::DoNotOptimize(storage.BatterDataList.Players().data());
  }
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond);

// The same from texts already in memory: the parsing and set-up alone.
void BM_ParseAllTables(benchmark::State& state) {
  std::map<std::string, std::string> texts;
  auto source = [&texts](const std::string& name) -> std::optional<std::string> {
    auto& text = texts[name];
    if (text.empty()) text = sv::Resources::LoadText("Data/" + name).value_or("");
    return text;
  };
  for (auto _ : state) {
    baseball::StorageManager storage;
    if (!storage.LoadPlayerData(source)) state.SkipWithError("the tables did not load");
    benchmark::DoNotOptimize(storage.BatterDataList.Players().data());
  }
}
BENCHMARK(BM_ParseAllTables)->Unit(benchmark::kMillisecond);

}  // namespace

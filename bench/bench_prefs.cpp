// The preference store's flush at growing key counts: the fitted complexity shows it linear.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/prefs/FilePrefStore.h"

namespace {

void BM_PrefsFlush(benchmark::State& state) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("sv-bench-prefs-" + std::to_string(::getpid()));
  {
    sv::FilePrefStore store(dir);
    const int keys = static_cast<int>(state.range(0));
    for (int i = 0; i < keys; ++i) store.Set("key" + std::to_string(i), i);
    int round = 0;
    for (auto _ : state) {
      store.Set("key0", ++round);  // one change, so every flush writes
      benchmark::DoNotOptimize(store.Flush());
    }
    state.SetComplexityN(keys);
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_PrefsFlush)->RangeMultiplier(4)->Range(1 << 10, 1 << 17)->Complexity()
    ->Unit(benchmark::kMillisecond);

}  // namespace

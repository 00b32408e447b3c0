#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <memory>
#include <string>

#include "app/SceneTable.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/Window.h"
#include "tests/support/TestApp.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kSettleFrames = 120;

// The heaviest scenes to draw, each loaded from the game's scene table into an offscreen
// surface of 1280x720 and left to settle for two seconds before its frames are timed. Every
// frame is drawn and waited for (glFinish), so the time is the drawing's and not just the
// handing over of commands. The settled frame is saved as drawn_<scene>.png, the same picture
// on every run, to compare what the drawing shows before and after a change to it.
void DrawnScene(benchmark::State& state, const std::string& scene) {
  sv::test::TestApp app(7);
  slugvane::RegisterScenes();
  std::string error;
  auto window = sv::Window::Open({"bench", kWidth, kHeight, true, false}, error);
  if (!window) {
    state.SkipWithError(error.c_str());
    return;
  }
  if (!app.LoadScene(std::string_view(scene))) {
    state.SkipWithError(("no scene " + scene).c_str());
    return;
  }
  for (int i = 0; i < kSettleFrames; ++i) {
    window->Poll();
    app.Step();
  }
  window->Screenshot("drawn_" + scene + ".png");
  long drawCalls = 0, triangles = 0;
  for (auto _ : state) {
    window->Poll();
    app.Step();
    window->Present();
    glFinish();
    const sv::RenderBackend::Stats& stats = sv::RenderBackend::Current()->stats();
    drawCalls += stats.drawCalls;
    triangles += stats.meshTriangles;
  }
  const auto frames = static_cast<double>(state.iterations());
  state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
  state.counters["draws"] = static_cast<double>(drawCalls) / frames;
  state.counters["triangles"] = static_cast<double>(triangles) / frames;
}

BENCHMARK_CAPTURE(DrawnScene, FigureClips, std::string("FigureClips"))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(DrawnScene, Ballpark, std::string("Ballpark"))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(DrawnScene, FieldView, std::string("FieldView"))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(DrawnScene, main, std::string("main"))->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(DrawnScene, menu, std::string("menu"))->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace

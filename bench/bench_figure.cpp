#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/figure/ClipLibrary.h"
#include "platform/figure/Figure.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "tests/support/TestApp.h"

using namespace sv;

namespace {

constexpr int kFigures = 30;
const std::string_view kClips[] = {ClipLibrary::kRun, ClipLibrary::kIdle, ClipLibrary::kCatchMiddle,
                                   ClipLibrary::kThrow};

// What a drawing backend reads of every renderer each frame: its matrix, mesh and material.
float Submit() {
  float sink = 0;
  for (Renderer* r : RenderSystem::Get()->renderers.live()) {
    sink += r->drawnMatrix()(0, 3);
    sink += r->drawnMesh() ? 1 : 0;
    sink += r->sharedMaterial()->color.r;
  }
  return sink;
}

// Milliseconds of one frame of `frame`, averaged over the benchmark's iterations.
template <class Frame>
double Run(benchmark::State& state, Frame frame) {
  double total = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    frame();
    total +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  return state.iterations() ? total / state.iterations() : 0;
}

double bareMs = 0;

// The same rigs with their bones turned directly from stored poses: what the figures cost
// beyond moving that many transforms and submitting their shapes.
void BareRigs(benchmark::State& state) {
  test::TestApp t;
  std::vector<Figure*> figures;
  t.LoadScene("bench", [&](Scene&) {
    for (int i = 0; i < kFigures; ++i) figures.push_back(&Figure::Create("bare"));
  });
  std::vector<Quaternion> poses[2];
  for (int p = 0; p < 2; ++p) {
    for (int b = 0; b < kFigureBoneCount; ++b)
      poses[p].push_back(Quaternion::Euler(p * 30.0f, b, 0));
  }
  int frame = 0;
  bareMs = Run(state, [&] {
    const auto& pose = poses[++frame / 20 % 2];
    for (Figure* f : figures) {
      for (int b = 0; b < kFigureBoneCount; ++b)
        f->bone(FigureBones::At(b))->SetLocalRotation(pose[b]);
    }
    t.Step();
    benchmark::DoNotOptimize(Submit());
  });
  state.counters["frame_ms"] = bareMs;
}
BENCHMARK(BareRigs)->Unit(benchmark::kMicrosecond);

// Thirty figures playing library clips with a cross-fade every twenty frames, both hands
// reaching for moving goals, and their shapes submitted for drawing.
void AnimatedFigures(benchmark::State& state) {
  test::TestApp t;
  std::vector<Figure*> figures;
  std::vector<Animation*> players;
  t.LoadScene("bench", [&](Scene&) {
    for (int i = 0; i < kFigures; ++i) {
      Figure& figure = Figure::Create("figure");
      figure.transform()->SetPosition({i * 2.0f, 0, 0});
      auto* animation = figure.gameObject()->AddComponent<Animation>();
      ClipLibrary::AddTo(*animation);
      animation->Play(kClips[i % 4]);
      figures.push_back(&figure);
      players.push_back(animation);
    }
  });
  t.Step();
  int frame = 0;
  const double ms = Run(state, [&] {
    ++frame;
    for (int i = 0; i < kFigures; ++i) {
      if ((frame + i) % 20 == 0) players[i]->CrossFade(kClips[(frame / 20 + i) % 4], 0.2f);
      const Vector3 chest = figures[i]->bone(FigureBone::Chest)->position();
      const float sway = 0.2f * std::sin(frame * 0.05f + i);
      figures[i]->SetGoal(AvatarIKGoal::RightHand, chest + Vector3{0.3f + sway, 0.1f, 0.35f}, 1);
      figures[i]->SetGoal(AvatarIKGoal::LeftHand, chest + Vector3{-0.3f, sway, 0.4f}, 0.7f);
    }
    t.Step();
    benchmark::DoNotOptimize(Submit());
  });
  state.counters["frame_ms"] = ms;
  state.counters["bare_ms"] = bareMs;
  state.counters["ratio"] = bareMs > 0 ? ms / bareMs : 0;
}
BENCHMARK(AnimatedFigures)->Unit(benchmark::kMicrosecond);

}  // namespace

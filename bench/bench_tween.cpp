#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"
#include "tests/support/TestApp.h"

using namespace sv;

namespace {

std::vector<Transform*> Cubes(test::TestApp& t, int count) {
  std::vector<Transform*> cubes;
  t.LoadScene("bench", [&](Scene&) {
    for (int i = 0; i < count; ++i) cubes.push_back(GameObject::Create("Cube")->transform());
  });
  return cubes;
}

// The animation phase of a frame with `count` moves looping without end.
void AdvanceRunningTweens(benchmark::State& state) {
  test::TestApp t;
  const int count = static_cast<int>(state.range(0));
  for (Transform* cube : Cubes(t, count)) {
    Tweens::Move(*cube, {1, 2, 3}, 1).SetLoops(-1, LoopType::Yoyo);
  }
  TweenSystem& system = *TweenSystem::Current();
  for (auto _ : state) system.Animate(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(AdvanceRunningTweens)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same count as sequences of a move joined by a scale, then a rotation, each looping.
void AdvanceRunningSequences(benchmark::State& state) {
  test::TestApp t;
  const int count = static_cast<int>(state.range(0));
  for (Transform* cube : Cubes(t, count)) {
    Tweens::NewSequence()
        .Append(Tweens::Move(*cube, {1, 2, 3}, 0.5f))
        .Join(Tweens::Scale(*cube, 2, 0.5f))
        .Append(Tweens::LocalRotate(*cube, {0, 0, 90}, 0.5f))
        .SetLoops(-1, LoopType::Yoyo);
  }
  TweenSystem& system = *TweenSystem::Current();
  for (auto _ : state) system.Animate(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(AdvanceRunningSequences)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Whole headless frames while 1,000 tweens run, to set the tweens against the frame.
void FrameWithRunningTweens(benchmark::State& state) {
  test::TestApp t;
  for (Transform* cube : Cubes(t, 1000)) {
    Tweens::Move(*cube, {1, 2, 3}, 1).SetLoops(-1, LoopType::Yoyo);
  }
  for (auto _ : state) t.Step();
}
BENCHMARK(FrameWithRunningTweens)->Unit(benchmark::kMicrosecond);

}  // namespace

/*
 * Times whole engine frames under two kinds of script load: components with a plain Update, and
 * components that each run a coroutine and a repeating delayed call. The objects are created in a
 * scene before the timed loop, which then does nothing but step the application.
 */
#include <benchmark/benchmark.h>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/time/Time.h"
#include "tests/support/TestApp.h"

using namespace sv;

namespace {

struct Spinner : Component {
  static constexpr std::string_view kClassName = "Spinner";
  float angle = 0;
  void Update() override { angle += 90 * Time::deltaTime(); }
};

struct Waiter : Component {
  static constexpr std::string_view kClassName = "Waiter";
  int resumed = 0;
  // Never finishes by itself: it waits 0.01 s, counts and waits again, so a waiting routine is
  // there throughout the run.
  Routine Loop() {
    for (;;) {
      co_await WaitForSeconds(0.01f);
      ++resumed;
    }
  }
  void Ping() { ++resumed; }
  const MethodTable& Methods() const override {
    // InvokeRepeating is given "Ping" as text, so the method must be listed here under that name.
    // The table is static and built once for all Waiters.
    static const MethodTable table = MethodTable::Of<Waiter>().Add("Ping", &Waiter::Ping);
    return table;
  }
};

void FrameOfUpdatingObjects(benchmark::State& state) {
  test::TestApp t;
  const int count = static_cast<int>(state.range(0));
  t.LoadScene("bench", [count](Scene&) {
    for (int i = 0; i < count; ++i) GameObject::Create("o")->AddComponent<Spinner>();
  });
  t.Step();
  for (auto _ : state) t.Step();
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(FrameOfUpdatingObjects)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void FrameOfRoutinesAndDelayedCalls(benchmark::State& state) {
  test::TestApp t;
  const int count = static_cast<int>(state.range(0));
  t.LoadScene("bench", [count](Scene&) {
    for (int i = 0; i < count; ++i) GameObject::Create("w")->AddComponent<Waiter>();
  });
  for (auto* go : SceneManager::GetActiveScene().GetRootGameObjects()) {
    auto* w = go->GetComponent<Waiter>();
    w->StartCoroutine(w->Loop());
    w->InvokeRepeating("Ping", 0, 0.01f);
  }
  for (auto _ : state) t.Step();
  // Two items per object, its coroutine and its repeating call: 1000 objects count as 2000 items a
  // frame.
  state.SetItemsProcessed(state.iterations() * count * 2);
}
BENCHMARK(FrameOfRoutinesAndDelayedCalls)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

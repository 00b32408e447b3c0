// One physics step of typical scenes. A ball and ten pins on a lane should cost well under 1 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Cloth.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "tests/support/TestApp.h"

using namespace sv;

namespace {

constexpr float kStep = 0.02f;

GameObject* Box(const Vector3& at, const Vector3& size) {
  auto* go = GameObject::Create("box");
  go->transform()->SetPosition(at);
  go->AddComponent<BoxCollider>()->SetSize(size);
  return go;
}

Rigidbody* Ball(const Vector3& at, float radius, float mass) {
  auto* go = GameObject::Create("ball");
  go->transform()->SetPosition(at);
  go->AddComponent<SphereCollider>()->SetRadius(radius);
  auto* body = go->AddComponent<Rigidbody>();
  body->SetMass(mass);
  return body;
}

// A lane, ten pins in their triangle and a ball at the foul line.
void BuildLane(bool rolling) {
  Box({0, -0.05f, 9}, {1.05f, 0.1f, 20});
  for (int row = 0; row < 4; ++row) {
    for (int i = 0; i <= row; ++i) {
      auto* pin = GameObject::Create("pin");
      pin->transform()->SetPosition({(i - row * 0.5f) * 0.3f, 0.19f, 17 + row * 0.26f});
      auto* shape = pin->AddComponent<CapsuleCollider>();
      shape->SetRadius(0.06f);
      shape->SetHeight(0.38f);
      pin->AddComponent<Rigidbody>()->SetMass(1.5f);
    }
  }
  Rigidbody* ball = Ball({0, 0.11f, 0}, 0.11f, 7);
  if (rolling) ball->SetVelocity({0.05f, 0, 8});
}

void Step(test::TestApp& t, int steps) {
  for (int i = 0; i < steps; ++i) t.app().System<PhysicsWorld>().FixedStep(kStep);
}

void BM_BowlingLaneAtRest(benchmark::State& state) {
  test::TestApp t;
  t.LoadScene("lane", [](Scene&) { BuildLane(false); });
  Step(t, 100);
  PhysicsWorld& world = PhysicsWorld::Get();
  for (auto _ : state) world.FixedStep(kStep);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BowlingLaneAtRest)->Unit(benchmark::kMicrosecond);

// The two seconds of a strike, from the ball leaving the line until the pins lie still.
void BM_BowlingStrike(benchmark::State& state) {
  constexpr int kSteps = 100;
  for (auto _ : state) {
    state.PauseTiming();
    test::TestApp t;
    t.LoadScene("lane", [](Scene&) { BuildLane(true); });
    state.ResumeTiming();
    Step(t, kSteps);
  }
  state.SetItemsProcessed(state.iterations() * kSteps);
}
BENCHMARK(BM_BowlingStrike)->Unit(benchmark::kMillisecond);

// Spheres bouncing about a walled floor, kept from sleeping.
void BM_AwakeSpheres(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  test::TestApp t;
  t.LoadScene("spheres", [count](Scene&) {
    Box({0, -0.5f, 0}, {12, 1, 12});
    for (float side : {-6.0f, 6.0f}) {
      Box({side, 2, 0}, {0.2f, 5, 12});
      Box({0, 2, side}, {12, 5, 0.2f});
    }
    for (int i = 0; i < count; ++i) {
      Rigidbody* ball = Ball({Random::Range(-5.0f, 5.0f), 0.5f + 0.6f * (i % 8),
                              Random::Range(-5.0f, 5.0f)}, 0.25f, 1);
      ball->SetSleepThreshold(0);
      ball->SetVelocity({Random::Range(-3.0f, 3.0f), 0, Random::Range(-3.0f, 3.0f)});
    }
  });
  Step(t, 50);
  PhysicsWorld& world = PhysicsWorld::Get();
  for (auto _ : state) world.FixedStep(kStep);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AwakeSpheres)->Arg(200)->Unit(benchmark::kMicrosecond);

// Two basket nets, each with a ball dropping through it and bouncing back up.
void BM_TwoNets(benchmark::State& state) {
  test::TestApp t;
  t.LoadScene("nets", [](Scene&) {
    Box({0, -0.5f, 0}, {10, 1, 10});
    for (float x : {-2.0f, 2.0f}) {
      auto* hoop = GameObject::Create("hoop");
      hoop->transform()->SetPosition({x, 3, 0});
      auto* net = hoop->AddComponent<Cloth>();
      net->MakeNet(0.23f, 0.15f, 0.45f, 6, 16);
      Rigidbody* ball = Ball({x, 4, 0}, 0.12f, 0.6f);
      ball->SetSleepThreshold(0);
      PhysicMaterial bouncy;
      bouncy.bounciness = 1;
      bouncy.bounceCombine = PhysicMaterialCombine::Maximum;
      ball->GetComponent<SphereCollider>()->SetMaterial(bouncy);
      net->SetSphereColliders({{ball->GetComponent<SphereCollider>(), nullptr}});
    }
  });
  PhysicsWorld& world = PhysicsWorld::Get();
  for (auto _ : state) world.FixedStep(kStep);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TwoNets)->Unit(benchmark::kMicrosecond);

}  // namespace

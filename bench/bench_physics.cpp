// Physics steps of typical scenes, each timed beside a bare-Bullet copy of the same scene (same
// shapes, sizes, masses, combined friction, sleep settings, step and solver), or beside the
// same scene left alone. Each prints the engine's and the other's time per step and the ratio.
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <btBulletDynamicsCommon.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/BoxShape.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Cloth.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "tests/support/TestApp.h"

using namespace sv;

namespace {

constexpr float kStep = 0.02f;
// The engine's default materials mix to this friction; a bare Bullet pair multiplies.
constexpr float kFriction = 0.6f;
// The engine's sleep threshold of 0.005 as Bullet's speed thresholds.
constexpr float kSettle = 0.1f;
// Below this approach speed the engine's contacts do not bounce.
constexpr float kBounceThreshold = 2.0f;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void Report(benchmark::State& state, double engine, double other, double steps) {
  state.counters["engine_us"] = engine / steps * 1e6;
  state.counters["other_us"] = other / steps * 1e6;
  state.counters["ratio"] = engine / other;
}

// Times the engine's step and the other's alternately, so both see the same machine load.
void Compare(benchmark::State& state, const std::function<void()>& engine,
             const std::function<void()>& other) {
  double engineTime = 0, otherTime = 0, steps = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    engine();
    const auto t1 = Clock::now();
    other();
    otherTime += Seconds(Clock::now() - t1);
    engineTime += Seconds(t1 - t0);
    ++steps;
  }
  Report(state, engineTime, otherTime, steps);
}

// A plain Bullet world as a game that used Bullet directly would make it.
class BareWorld {
 public:
  BareWorld() : dispatcher_(&config_), world_(&dispatcher_, &broadphase_, &solver_, &config_) {
    world_.setGravity(btVector3(0, -9.81f, 0));
    world_.getSolverInfo().m_restitutionVelocityThreshold = kBounceThreshold;
  }
  ~BareWorld() {
    for (auto& body : bodies_) world_.removeRigidBody(body.get());
  }

  btRigidBody* Add(std::unique_ptr<btCollisionShape> shape, const Vector3& at, float mass,
                   float settle = kSettle) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape->calculateLocalInertia(mass, inertia);
    btTransform pose;
    pose.setIdentity();
    pose.setOrigin(ToBt(at));
    motions_.push_back(std::make_unique<btDefaultMotionState>(pose));
    btRigidBody::btRigidBodyConstructionInfo info(mass, motions_.back().get(), shape.get(),
                                                  inertia);
    info.m_friction = std::sqrt(kFriction);
    info.m_linearSleepingThreshold = info.m_angularSleepingThreshold = settle;
    bodies_.push_back(std::make_unique<btRigidBody>(info));
    shapes_.push_back(std::move(shape));
    world_.addRigidBody(bodies_.back().get());
    return bodies_.back().get();
  }
  btRigidBody* Box(const Vector3& at, const Vector3& size, float mass = 0) {
    return Add(MakeBoxShape(size * 0.5f), at, mass);
  }
  btRigidBody* Ball(const Vector3& at, float radius, float mass, float settle = kSettle) {
    return Add(std::make_unique<btSphereShape>(radius), at, mass, settle);
  }
  void Step() { world_.stepSimulation(kStep, 1, kStep); }

 private:
  btDefaultCollisionConfiguration config_;
  btCollisionDispatcher dispatcher_;
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_;
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
  std::vector<std::unique_ptr<btDefaultMotionState>> motions_;
  std::vector<std::unique_ptr<btRigidBody>> bodies_;
};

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

void Step(int steps) {
  PhysicsWorld& world = PhysicsWorld::Get();
  for (int i = 0; i < steps; ++i) world.FixedStep(kStep);
}

// A lane, ten pins in their triangle and a ball at the foul line, made by either world.
struct Lane {
  static constexpr float kPinRadius = 0.06f;
  static constexpr float kPinHeight = 0.38f;
  static constexpr float kBallRadius = 0.11f;
  static constexpr float kSpeed = 8.0f;
  template <class Make>
  static void Build(Make&& pin) {
    for (int row = 0; row < 4; ++row) {
      for (int i = 0; i <= row; ++i) pin(Vector3((i - row * 0.5f) * 0.3f, 0.19f, 17 + row * 0.26f));
    }
  }
};

void BuildEngineLane(bool rolling, std::vector<Ref<Transform>>* pins) {
  Box({0, -0.05f, 9}, {1.05f, 0.1f, 20});
  Lane::Build([pins](const Vector3& at) {
    auto* pin = GameObject::Create("pin");
    pin->transform()->SetPosition(at);
    auto* shape = pin->AddComponent<CapsuleCollider>();
    shape->SetRadius(Lane::kPinRadius);
    shape->SetHeight(Lane::kPinHeight);
    pin->AddComponent<Rigidbody>()->SetMass(1.5f);
    pins->push_back(pin->transform());
  });
  Rigidbody* ball = Ball({0, Lane::kBallRadius, 0}, Lane::kBallRadius, 7);
  if (!rolling) return;
  // Rolling without slipping, which takes far more spin than the default cap allows.
  ball->SetMaxAngularVelocity(100);
  ball->SetVelocity({0.05f, 0, Lane::kSpeed});
  ball->SetAngularVelocity({Lane::kSpeed / Lane::kBallRadius, 0, 0});
}

void BuildBareLane(BareWorld& bare, bool rolling, std::vector<btRigidBody*>* pins) {
  bare.Box({0, -0.05f, 9}, {1.05f, 0.1f, 20});
  Lane::Build([&](const Vector3& at) {
    const float straight = Lane::kPinHeight - 2 * Lane::kPinRadius;
    auto pin = std::make_unique<btCapsuleShape>(Lane::kPinRadius, straight);
    pins->push_back(bare.Add(std::move(pin), at, 1.5f));
  });
  btRigidBody* ball = bare.Ball({0, Lane::kBallRadius, 0}, Lane::kBallRadius, 7);
  if (!rolling) return;
  ball->setLinearVelocity(btVector3(0.05f, 0, Lane::kSpeed));
  ball->setAngularVelocity(btVector3(Lane::kSpeed / Lane::kBallRadius, 0, 0));
}

// A pin is down once it leans more than 45 degrees.
bool Down(const Vector3& up) { return up.y < std::sqrt(0.5f); }

void BM_BowlingLaneAtRest(benchmark::State& state) {
  test::TestApp t;
  std::vector<Ref<Transform>> pins;
  t.LoadScene("lane", [&](Scene&) { BuildEngineLane(false, &pins); });
  BareWorld bare;
  std::vector<btRigidBody*> barePins;
  BuildBareLane(bare, false, &barePins);
  for (int i = 0; i < 100; ++i) {
    Step(1);
    bare.Step();
  }
  Compare(state, [] { Step(1); }, [&] { bare.Step(); });
}
BENCHMARK(BM_BowlingLaneAtRest)->Unit(benchmark::kMicrosecond);

// The three seconds of a strike, from the ball leaving the line until the pins lie still.
void BM_BowlingStrike(benchmark::State& state) {
  constexpr int kSteps = 150;
  double engine = 0, bare = 0;
  int enginePins = 0, barePins = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<Ref<Transform>> pins;
    auto t = std::make_unique<test::TestApp>();
    t->LoadScene("lane", [&](Scene&) { BuildEngineLane(true, &pins); });
    BareWorld world;
    std::vector<btRigidBody*> worldPins;
    BuildBareLane(world, true, &worldPins);
    state.ResumeTiming();
    const auto t0 = Clock::now();
    Step(kSteps);
    const auto t1 = Clock::now();
    for (int i = 0; i < kSteps; ++i) world.Step();
    bare += Seconds(Clock::now() - t1);
    engine += Seconds(t1 - t0);
    state.PauseTiming();
    enginePins = barePins = 0;
    for (auto& pin : pins) enginePins += Down(pin->up());
    for (btRigidBody* pin : worldPins) {
      barePins += Down(FromBt(pin->getWorldTransform().getBasis().getColumn(1)));
    }
    t.reset();
    state.ResumeTiming();
  }
  Report(state, engine, bare, static_cast<double>(state.iterations()) * kSteps);
  state.counters["engine_pins_down"] = enginePins;
  state.counters["bare_pins_down"] = barePins;
}
BENCHMARK(BM_BowlingStrike)->Unit(benchmark::kMillisecond);

// Spheres bouncing about a walled floor, kept from sleeping.
void BM_AwakeSpheres(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  struct Start {
    Vector3 at;
    Vector3 velocity;
  };
  std::vector<Start> starts;
  Random::InitState(7);
  for (int i = 0; i < count; ++i) {
    const Vector3 at(Random::Range(-5.0f, 5.0f), 0.5f + 0.6f * (i % 8), Random::Range(-5.0f, 5.0f));
    starts.push_back({at, {Random::Range(-3.0f, 3.0f), 0, Random::Range(-3.0f, 3.0f)}});
  }
  struct Wall {
    Vector3 at, size;
  };
  const std::vector<Wall> walls = {{{0, -0.5f, 0}, {12, 1, 12}},  {{-6, 2, 0}, {0.2f, 5, 12}},
                                   {{6, 2, 0}, {0.2f, 5, 12}},    {{0, 2, -6}, {12, 5, 0.2f}},
                                   {{0, 2, 6}, {12, 5, 0.2f}}};
  test::TestApp t;
  t.LoadScene("spheres", [&](Scene&) {
    for (const Wall& w : walls) Box(w.at, w.size);
    for (const Start& s : starts) {
      Rigidbody* ball = Ball(s.at, 0.25f, 1);
      ball->SetSleepThreshold(0);
      ball->SetVelocity(s.velocity);
    }
  });
  BareWorld bare;
  for (const Wall& w : walls) bare.Box(w.at, w.size);
  for (const Start& s : starts) bare.Ball(s.at, 0.25f, 1, 0)->setLinearVelocity(ToBt(s.velocity));
  for (int i = 0; i < 50; ++i) {
    Step(1);
    bare.Step();
  }
  Compare(state, [] { Step(1); }, [&] { bare.Step(); });
}
BENCHMARK(BM_AwakeSpheres)->Arg(50)->Arg(200)->Arg(400)->Unit(benchmark::kMicrosecond);

// 120 bodies of eight child boxes at rest on a floor; every other step changes something of
// theirs, and the steps between leave them alone. The bodies are held as a game holds them.
void CompoundBodies(benchmark::State& state,
                    const std::function<void(const std::vector<Ref<Rigidbody>>&, int)>& change) {
  test::TestApp t;
  std::vector<Ref<Rigidbody>> bodies;
  t.LoadScene("crates", [&](Scene&) {
    Box({0, -0.5f, 0}, {30, 1, 30});
    for (int i = 0; i < 120; ++i) {
      auto* root = GameObject::Create("crate");
      root->transform()->SetPosition({(i % 12) * 1.5f - 8, 0.2f, (i / 12) * 1.5f - 7});
      bodies.push_back(root->AddComponent<Rigidbody>());
      for (int c = 0; c < 8; ++c) {
        auto* child = GameObject::Create("part", root->transform());
        child->transform()->SetLocalPosition(
            {c & 1 ? 0.1f : -0.1f, c & 2 ? 0.1f : -0.1f, c & 4 ? 0.1f : -0.1f});
        child->AddComponent<BoxCollider>()->SetSize(Vector3::one() * 0.2f);
      }
    }
  });
  Step(100);
  int turn = 0;
  Compare(state, [&] {
    change(bodies, ++turn);
    Step(1);
  }, [] { Step(1); });
}

void BM_CompoundBodiesConstrainedEveryStep(benchmark::State& state) {
  CompoundBodies(state, [](const std::vector<Ref<Rigidbody>>& bodies, int turn) {
    const auto set = turn % 2 ? RigidbodyConstraints::FreezeRotation : RigidbodyConstraints::None;
    for (const auto& body : bodies) body->SetConstraints(set);
  });
}
BENCHMARK(BM_CompoundBodiesConstrainedEveryStep)->Unit(benchmark::kMicrosecond);

void BM_CompoundBodiesOneChildRescaledEveryStep(benchmark::State& state) {
  CompoundBodies(state, [](const std::vector<Ref<Rigidbody>>& bodies, int turn) {
    Transform* part = bodies[0]->transform()->GetChild(0);
    part->SetLocalScale(Vector3::one() * (turn % 2 ? 1.05f : 1.0f));
  });
}
BENCHMARK(BM_CompoundBodiesOneChildRescaledEveryStep)->Unit(benchmark::kMicrosecond);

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

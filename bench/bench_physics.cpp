// Physics steps of typical scenes. Each scene the engine runs has a bare-Bullet copy (same
// shapes, sizes, masses, combined friction, sleep settings, spin drag and cap, step and solver,
// the same soft-body world with its static objects asleep), timed in a benchmark of its own just
// before the engine's; the engine's benchmark prints both times per step and the ratio. The
// compound-body scenes time the engine beside the same scene left alone.
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletSoftBody/btSoftBodyRigidBodyCollisionConfiguration.h>
#include <BulletSoftBody/btSoftRigidDynamicsWorld.h>
#include <btBulletDynamicsCommon.h>
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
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
// The engine's sleep threshold of 0.005 as Bullet's speed thresholds, and its sleep delay.
constexpr float kSettle = 0.1f;
constexpr float kSleepDelay = 0.4f;
// Below this approach speed the engine's contacts do not bounce.
constexpr float kBounceThreshold = 2.0f;
// The engine's default angular drag and spin cap.
constexpr float kAngularDrag = 0.05f;
constexpr float kMaxSpin = 7.0f;

// The time this thread has run: the benchmarks share the machine, and time spent waiting for a
// core would count against whichever world was being stepped.
double Now() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// What each bare benchmark measured, by scene: the time per step of every run at the largest
// iteration count seen (the runs the library reports; the shorter ones only size the run).
struct BareRecord {
  int64_t iterations = 0;
  std::vector<double> perStep;
  int pinsDown = 0;
};
std::map<std::string, BareRecord>& BareRecords() {
  static std::map<std::string, BareRecord> records;
  return records;
}

void RecordBare(const std::string& scene, benchmark::State& state, double perStep) {
  BareRecord& r = BareRecords()[scene];
  if (state.iterations() > r.iterations) r = {state.iterations(), {}, r.pinsDown};
  if (state.iterations() == r.iterations) r.perStep.push_back(perStep);
  state.counters["bare_us"] = perStep * 1e6;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t mid = values.size() / 2;
  return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// The engine's time per step beside the median of its bare copy's runs.
void ReportEngine(const std::string& scene, benchmark::State& state, double perStep) {
  const double bare = Median(BareRecords()[scene].perStep);
  state.counters["engine_us"] = perStep * 1e6;
  state.counters["bare_us"] = bare * 1e6;
  state.counters["ratio"] = bare > 0 ? perStep / bare : 0;
}

// Times `step`, called once per iteration, and gives the seconds per step.
double TimeSteps(benchmark::State& state, const std::function<void()>& step) {
  const double t0 = Now();
  for (auto _ : state) step();
  return (Now() - t0) / static_cast<double>(state.iterations());
}

// Times the engine's step and the other's alternately, so both see the same machine load.
void Compare(benchmark::State& state, const std::function<void()>& engine,
             const std::function<void()>& other) {
  double engineTime = 0, otherTime = 0, steps = 0;
  for (auto _ : state) {
    const double t0 = Now();
    engine();
    const double t1 = Now();
    other();
    otherTime += Now() - t1;
    engineTime += t1 - t0;
    ++steps;
  }
  state.counters["engine_us"] = engineTime / steps * 1e6;
  state.counters["other_us"] = otherTime / steps * 1e6;
  state.counters["ratio"] = engineTime / otherTime;
}

// A plain Bullet world as a game that used Bullet directly would make it, with the engine's
// settings: each step slows every awake body's spin by its drag and caps it, before and after.
class BareWorld {
 public:
  BareWorld() : dispatcher_(&config_), world_(&dispatcher_, &broadphase_, &solver_, &config_) {
    gDeactivationTime = kSleepDelay;
    world_.setGravity(btVector3(0, -9.81f, 0));
    world_.getSolverInfo().m_restitutionVelocityThreshold = kBounceThreshold;
    world_.getSolverInfo().m_numIterations = 10;
    // Boxes of sleeping objects stay as they were, as the engine's do.
    world_.setForceUpdateAllAabbs(false);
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
    btRigidBody* body = bodies_.back().get();
    world_.addRigidBody(body);
    if (mass > 0) spins_.push_back({body, kMaxSpin});
    else body->setActivationState(ISLAND_SLEEPING);
    return body;
  }
  btRigidBody* Box(const Vector3& at, const Vector3& size, float mass = 0) {
    return Add(MakeBoxShape(size * 0.5f), at, mass);
  }
  btRigidBody* Ball(const Vector3& at, float radius, float mass, float settle = kSettle) {
    return Add(std::make_unique<btSphereShape>(radius), at, mass, settle);
  }
  void SetMaxSpin(const btRigidBody* body, float limit) {
    for (Spin& s : spins_) {
      if (s.body == body) s.limit = limit;
    }
  }
  void Step() {
    for (const Spin& s : spins_) s.Drag();
    world_.stepSimulation(kStep, 1, kStep);
    for (const Spin& s : spins_) s.Cap();
  }

 private:
  struct Spin {
    btRigidBody* body;
    float limit;
    void Drag() const {
      if (!body->isActive()) return;
      body->setAngularVelocity(body->getAngularVelocity() / (1 + kAngularDrag * kStep));
      Cap();
    }
    void Cap() const {
      const btVector3 spin = body->getAngularVelocity();
      if (body->isActive() && spin.length2() > limit * limit) {
        body->setAngularVelocity(spin.normalized() * limit);
      }
    }
  };
  btSoftBodyRigidBodyCollisionConfiguration config_;
  btCollisionDispatcher dispatcher_;
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btSoftRigidDynamicsWorld world_;
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
  std::vector<std::unique_ptr<btDefaultMotionState>> motions_;
  std::vector<std::unique_ptr<btRigidBody>> bodies_;
  std::vector<Spin> spins_;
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
  // Rolling without slipping takes far more spin than the default cap allows.
  static constexpr float kBallMaxSpin = 100.0f;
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
  ball->SetMaxAngularVelocity(Lane::kBallMaxSpin);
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
  bare.SetMaxSpin(ball, Lane::kBallMaxSpin);
  ball->setLinearVelocity(btVector3(0.05f, 0, Lane::kSpeed));
  ball->setAngularVelocity(btVector3(Lane::kSpeed / Lane::kBallRadius, 0, 0));
}

// A pin is down once it leans more than 45 degrees.
bool Down(const Vector3& up) { return up.y < std::sqrt(0.5f); }

void BM_BowlingLaneAtRest_Bare(benchmark::State& state) {
  BareWorld bare;
  std::vector<btRigidBody*> pins;
  BuildBareLane(bare, false, &pins);
  for (int i = 0; i < 100; ++i) bare.Step();
  RecordBare("lane", state, TimeSteps(state, [&] { bare.Step(); }));
}
BENCHMARK(BM_BowlingLaneAtRest_Bare)->Unit(benchmark::kMicrosecond);

void BM_BowlingLaneAtRest(benchmark::State& state) {
  test::TestApp t;
  std::vector<Ref<Transform>> pins;
  t.LoadScene("lane", [&](Scene&) { BuildEngineLane(false, &pins); });
  Step(100);
  ReportEngine("lane", state, TimeSteps(state, [] { Step(1); }));
}
BENCHMARK(BM_BowlingLaneAtRest)->Unit(benchmark::kMicrosecond);

// The three seconds of a strike, from the ball leaving the line until the pins lie still.
constexpr int kStrikeSteps = 150;

// Times the strike's steps in every iteration, each on a world `build` made untimed; `build`
// returns the steps and what counts the pins down after them.
struct Strike {
  std::function<void()> steps;
  std::function<int()> pinsDown;
};
double TimeStrikes(benchmark::State& state, const std::function<Strike()>& build, int* pinsDown) {
  double total = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Strike strike = build();
    state.ResumeTiming();
    const double t0 = Now();
    strike.steps();
    total += Now() - t0;
    state.PauseTiming();
    *pinsDown = strike.pinsDown();
    strike = {};
    state.ResumeTiming();
  }
  return total / (static_cast<double>(state.iterations()) * kStrikeSteps);
}

void BM_BowlingStrike_Bare(benchmark::State& state) {
  int down = 0;
  const double perStep = TimeStrikes(state, [] {
    auto world = std::make_shared<BareWorld>();
    auto pins = std::make_shared<std::vector<btRigidBody*>>();
    BuildBareLane(*world, true, pins.get());
    return Strike{[world] {
                    for (int i = 0; i < kStrikeSteps; ++i) world->Step();
                  },
                  [world, pins] {
                    int n = 0;
                    for (btRigidBody* pin : *pins) {
                      n += Down(FromBt(pin->getWorldTransform().getBasis().getColumn(1)));
                    }
                    return n;
                  }};
  }, &down);
  RecordBare("strike", state, perStep);
  BareRecords()["strike"].pinsDown = down;
  state.counters["bare_pins_down"] = down;
}
BENCHMARK(BM_BowlingStrike_Bare)->Unit(benchmark::kMillisecond);

void BM_BowlingStrike(benchmark::State& state) {
  int down = 0;
  const double perStep = TimeStrikes(state, [] {
    auto app = std::make_shared<test::TestApp>();
    auto pins = std::make_shared<std::vector<Ref<Transform>>>();
    app->LoadScene("lane", [&](Scene&) { BuildEngineLane(true, pins.get()); });
    return Strike{[] { Step(kStrikeSteps); },
                  [app, pins] {
                    int n = 0;
                    for (auto& pin : *pins) n += Down(pin->up());
                    return n;
                  }};
  }, &down);
  ReportEngine("strike", state, perStep);
  state.counters["engine_pins_down"] = down;
  state.counters["bare_pins_down"] = BareRecords()["strike"].pinsDown;
}
BENCHMARK(BM_BowlingStrike)->Unit(benchmark::kMillisecond);

// Spheres bouncing about a walled floor, kept from sleeping.
struct SphereStart {
  Vector3 at;
  Vector3 velocity;
};
struct Wall {
  Vector3 at, size;
};
const std::vector<Wall>& SphereWalls() {
  static const std::vector<Wall> walls = {
      {{0, -0.5f, 0}, {12, 1, 12}}, {{-6, 2, 0}, {0.2f, 5, 12}}, {{6, 2, 0}, {0.2f, 5, 12}},
      {{0, 2, -6}, {12, 5, 0.2f}},  {{0, 2, 6}, {12, 5, 0.2f}}};
  return walls;
}
std::vector<SphereStart> SphereStarts(int count) {
  std::vector<SphereStart> starts;
  Random::InitState(7);
  for (int i = 0; i < count; ++i) {
    const Vector3 at(Random::Range(-5.0f, 5.0f), 0.5f + 0.6f * (i % 8), Random::Range(-5.0f, 5.0f));
    starts.push_back({at, {Random::Range(-3.0f, 3.0f), 0, Random::Range(-3.0f, 3.0f)}});
  }
  return starts;
}
constexpr int kSphereWarmup = 50;

void AwakeSpheresBare(benchmark::State& state, int count) {
  BareWorld bare;
  for (const Wall& w : SphereWalls()) bare.Box(w.at, w.size);
  for (const SphereStart& s : SphereStarts(count)) {
    bare.Ball(s.at, 0.25f, 1, 0)->setLinearVelocity(ToBt(s.velocity));
  }
  for (int i = 0; i < kSphereWarmup; ++i) bare.Step();
  RecordBare("spheres" + std::to_string(count), state, TimeSteps(state, [&] { bare.Step(); }));
}

void AwakeSpheres(benchmark::State& state, int count) {
  const std::vector<SphereStart> starts = SphereStarts(count);
  test::TestApp t;
  t.LoadScene("spheres", [&](Scene&) {
    for (const Wall& w : SphereWalls()) Box(w.at, w.size);
    for (const SphereStart& s : starts) {
      Rigidbody* ball = Ball(s.at, 0.25f, 1);
      ball->SetSleepThreshold(0);
      ball->SetVelocity(s.velocity);
    }
  });
  Step(kSphereWarmup);
  ReportEngine("spheres" + std::to_string(count), state, TimeSteps(state, [] { Step(1); }));
}

// Each count's bare copy runs just before the engine's.
const bool kSpheresRegistered = [] {
  for (int count : {50, 200, 400}) {
    const std::string n = std::to_string(count);
    benchmark::RegisterBenchmark(("BM_AwakeSpheres_Bare/" + n).c_str(), AwakeSpheresBare, count)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("BM_AwakeSpheres/" + n).c_str(), AwakeSpheres, count)
        ->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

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

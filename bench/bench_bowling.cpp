// The bowling lane's physics: two seconds of a full-power throw into the ten pins, stepped by the
// engine on the game's own lane scene and by bare Bullet on a copy of the same bodies; the run
// ends by printing how many times the bare copy's cost the engine's is.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "sports/bowling/BowlingGameController.h"
#include "sports/bowling/BowlingLaneScene.h"
#include "sports/bowling/LaneLayout.h"
#include "sports/bowling/LaneRules.h"
#include "tests/support/TestApp.h"

namespace {

using bowling::LaneLayout;
using L = bowling::LaneLayout;

constexpr float kStep = 0.02f;
// 100 steps of 0.02 s make the two seconds of play.
constexpr int kSteps = 100;
constexpr float kLaunch = -11.2f;  // what the strongest flick gives the ball

void EngineLane(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    // A new scene for each pass, because the throw before has moved the ball and pins from their
    // places.
    sv::test::TestApp t;
    bowling::BowlingLaneScene::Register();
    t.LoadScene(bowling::BowlingLaneScene::kGame);
    bowling::BowlingGameController& lane = *bowling::BowlingGameController::instance;
    auto& ball = *lane.ballObject->GetComponent<sv::Rigidbody>();
    // The ball and the pins must be dynamic for the physics to move them, so they are released
    // before the first step, and the ball gets its speed after its release.
    ball.SetIsKinematic(false);
    ball.SetVelocity({0, 0, kLaunch});
    for (auto& pin : lane.battles) pin->GetComponent<sv::Rigidbody>()->SetIsKinematic(false);
    sv::PhysicsWorld& world = sv::PhysicsWorld::Get();
    state.ResumeTiming();
    // Stepping the physics world directly leaves scripts and the rest of a frame out of the loop,
    // which matches what BareLane::Step does.
    for (int i = 0; i < kSteps; ++i) world.FixedStep(kStep);
  }
  state.SetItemsProcessed(state.iterations() * kSteps);
}
BENCHMARK(EngineLane)->Unit(benchmark::kMillisecond);

// The same bodies in a plain Bullet world: the lane, gutters and their walls, the floor under
// the deck, the cushion, the ball and ten pins of a capsule and a square belly.
class BareLane {
 public:
  BareLane()
      : dispatcher_(&config_), world_(&dispatcher_, &broadphase_, &solver_, &config_) {
    world_.setGravity({0, -9.81f, 0});
    // The lane runs from the deck's end to 0.4 past the foul line; middleZ is the centre of that
    // stretch, since boxes are placed by their centres.
    const float length = L::kFoulLine + 0.4f - L::kDeckEnd;
    const float middleZ = (L::kFoulLine + 0.4f + L::kDeckEnd) / 2;
    // A box 0.1 thick centred at -0.05 has its top at height 0, the level of the lane.
    Static({2 * L::kHalfWidth, 0.1f, length}, {L::kMiddle, -0.05f, middleZ});
    for (float sign : {-1.0f, 1.0f}) {
      // Half the lane plus half the gutter from the middle puts the gutter's inner edge exactly at
      // the lane's edge. The wall below is 0.04 wide, so its extra 0.02 sets its inner face at the
      // gutter's outer edge.
      Static({L::kGutterWidth, 0.1f, length},
             {L::kMiddle + sign * (L::kHalfWidth + L::kGutterWidth / 2), L::kGutterFloor - 0.05f,
              middleZ});
      Static({0.04f, 0.2f, length},
             {L::kMiddle + sign * (L::kHalfWidth + L::kGutterWidth + 0.02f), -0.05f, middleZ});
    }
    const float width = bowling::LaneRules::kWallRight - bowling::LaneRules::kWallLeft + 0.6f;
    const float middleX = (bowling::LaneRules::kWallRight + bowling::LaneRules::kWallLeft) / 2;
    // The floor reaches from kPitBack to -8.5. Its length is positive only while kPitBack lies
    // below -8.5.
    Static({width, 0.1f, -8.5f - L::kPitBack}, {middleX, L::kPitFloor - 0.05f,
                                                 (-8.5f + L::kPitBack) / 2});
    // Centred half its thickness behind kPitBack, the cushion has its front face exactly there.
    Static({width, 2, 0.1f}, {middleX, 0, L::kPitBack - 0.05f});

    auto ball = std::make_unique<btSphereShape>(L::kBallRadius);
    btRigidBody& thrown = Body(*ball, 1, LaneLayout::BallStart());
    thrown.setLinearVelocity({0, 0, kLaunch});
    // At 11.2 a second the ball covers about 0.22 in one step. Bullet sweeps a smaller sphere
    // along the path when a step's motion exceeds this threshold, so the ball can't pass through a
    // thin pin between two steps.
    thrown.setCcdMotionThreshold(L::kBallRadius);
    thrown.setCcdSweptSphereRadius(L::kBallRadius * 0.4f);
    shapes_.push_back(std::move(ball));

    auto pin = std::make_unique<btCompoundShape>();
    // Bullet's capsule height is the distance between the centres of its round ends, so two radii
    // are taken off to make the whole pin kPinHeight tall.
    auto round = std::make_unique<btCapsuleShape>(L::kPinRadius, L::kPinHeight - 2 * L::kPinRadius);
    // Bullet takes half sizes: the belly is 0.1 by 0.24 by 0.1.
    auto belly = std::make_unique<btBoxShape>(btVector3(0.05f, 0.12f, 0.05f));
    // A compound shape doesn't own its children, so they go into shapes_ as well and live as long
    // as the pins' bodies.
    pin->addChildShape(btTransform::getIdentity(), round.get());
    pin->addChildShape(btTransform::getIdentity(), belly.get());
    for (const sv::Vector3& spot : LaneLayout::PinSpots()) Body(*pin, 0.25f, spot);
    shapes_.push_back(std::move(round));
    shapes_.push_back(std::move(belly));
    shapes_.push_back(std::move(pin));
  }
  // Members are destroyed in reverse order, bodies_ before world_. Without this removal the world
  // would still hold pointers to freed bodies when its own destructor runs.
  ~BareLane() {
    for (auto& body : bodies_) world_.removeRigidBody(body.get());
  }
  // With the elapsed time equal to the fixed step and one substep allowed, each call advances
  // exactly one step.
  void Step() { world_.stepSimulation(kStep, 1, kStep); }

 private:
  // Takes full sizes and halves them for Bullet. Mass 0 makes the body immovable.
  void Static(const sv::Vector3& size, const sv::Vector3& at) {
    auto box = std::make_unique<btBoxShape>(btVector3(size.x / 2, size.y / 2, size.z / 2));
    Body(*box, 0, at);
    shapes_.push_back(std::move(box));
  }
  // The shape isn't owned here: the caller must put it into shapes_. The returned reference stays
  // valid as bodies_ grows, because the vector moves pointers and not the bodies.
  btRigidBody& Body(btCollisionShape& shape, float mass, const sv::Vector3& at) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape.calculateLocalInertia(mass, inertia);
    btTransform pose = btTransform::getIdentity();
    pose.setOrigin({at.x, at.y, at.z});
    states_.push_back(std::make_unique<btDefaultMotionState>(pose));
    bodies_.push_back(std::make_unique<btRigidBody>(
        btRigidBody::btRigidBodyConstructionInfo(mass, states_.back().get(), &shape, inertia)));
    world_.addRigidBody(bodies_.back().get());
    return *bodies_.back();
  }

  btDefaultCollisionConfiguration config_;
  btCollisionDispatcher dispatcher_;
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_;
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
  std::vector<std::unique_ptr<btDefaultMotionState>> states_;
  std::vector<std::unique_ptr<btRigidBody>> bodies_;
};

void BareBulletLane(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    // Held by pointer so that it can be destroyed while the timer is paused.
    auto lane = std::make_unique<BareLane>();
    state.ResumeTiming();
    for (int i = 0; i < kSteps; ++i) lane->Step();
    state.PauseTiming();
    lane.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kSteps);
}
BENCHMARK(BareBulletLane)->Unit(benchmark::kMillisecond);

// The console report, then the engine's cost over the bare copy's.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // Runs without iterations are left out, so a failed run can't enter the ratio. Both
      // benchmarks report milliseconds for a pass of kSteps steps, so dividing the two times also
      // gives the ratio for one step.
      if (run.iterations > 0) perStep_[run.benchmark_name()] = run.GetAdjustedCPUTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const auto engine = perStep_.find("EngineLane");
    const auto bare = perStep_.find("BareBulletLane");
    // When a filter has left one of the two out, there is nothing to compare and no ratio is
    // printed.
    if (engine == perStep_.end() || bare == perStep_.end() || bare->second <= 0) return;
    std::printf("lane step, engine / bare Bullet: %.2f\n", engine->second / bare->second);
  }

 private:
  std::map<std::string, double> perStep_;
};

}  // namespace

// A main of its own is needed to hand RatioReporter to the library, which calls ReportRuns as
// results come in and Finalize at the end.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

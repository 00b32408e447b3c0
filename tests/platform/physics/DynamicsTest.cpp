/*
 * Checks how bodies move: free fall, bounces, forces, constraints, sleep and drag, plus the
 * repeatability of a whole pile. Expected values come from the step formulas and not from
 * continuous physics, so they depend on the fixed step, 0.02 s unless a test sets another.
 * PoseSampler records a curve of positions for the tests that need one, while others read the body
 * directly after stepping. Tests that need the state after one particular step wait on StepCounter
 * or on the velocity itself, not on a number of frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/time/Time.h"
#include "tests/platform/physics/PhysicsProbe.h"
#include "tests/support/TestApp.h"

using namespace sv;
using namespace sv::test;

namespace {

// Semi-implicit Euler from rest: after k steps of dt, y0 + g dt^2 k (k + 1) / 2.
double FallenHeight(double y0, double g, double dt, int k) { return y0 + g * dt * dt * k * (k + 1) / 2; }

}  // namespace

class FallingCurve : public ::testing::TestWithParam<float> {};

// Sample 0 is the pose before the first move, so sample k is compared with k steps of the formula.
// At 0.02 s, sample 2 must be 10 - 9.81 * 0.0004 * 3 = 9.98823.
TEST_P(FallingCurve, HeightAfterEachStepIsTheFixedStepCurve) {
  const float dt = GetParam();
  std::vector<Vector3> samples;
  TestApp t;
  t.LoadScene("fall", [&](Scene&) {
    Time::SetFixedDeltaTime(dt);
    MakeBall("ball", {0, 10, 0})->AddComponent<PoseSampler>(&samples);
  });
  t.StepSeconds(1.0f);
  // Guards the loop below, which would pass without checking anything if no samples had been
  // taken.
  ASSERT_GT(samples.size(), 40u);
  for (size_t k = 0; k < samples.size(); ++k) {
    ASSERT_NEAR(samples[k].y, FallenHeight(10, -9.81, dt, static_cast<int>(k)), 1e-4) << "step " << k;
    ASSERT_EQ(samples[k].x, 0.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(Steps, FallingCurve, ::testing::Values(0.02f, 0.008f));

TEST(Falling, GravitySetAtRunTimeAndPerBody) {
  std::vector<Vector3> free, floating;
  TestApp t;
  EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
  t.LoadScene("fall", [&](Scene&) {
    Physics::SetGravity({0, -25, 0});
    MakeBall("free", {0, 10, 0})->AddComponent<PoseSampler>(&free);
    auto* still = MakeBall("floating", {3, 10, 0});
    still->GetComponent<Rigidbody>()->SetUseGravity(false);
    still->AddComponent<PoseSampler>(&floating);
  });
  t.StepSeconds(0.5f);
  // One less than the sample count, because the first sample is the starting pose.
  const int k = static_cast<int>(free.size()) - 1;
  EXPECT_NEAR(free.back().y, FallenHeight(10, -25, 0.02, k), 1e-4);
  EXPECT_EQ(floating.back().y, 10.0f);
}

namespace {

// Height of the highest point after the first landing, with the ball's bounciness.
float PeakAfterLanding(float bounciness) {
  std::vector<Vector3> samples;
  TestApp t;
  t.LoadScene("bounce", [&](Scene&) {
    MakeFloorAndBall({0, 3, 0}, bounciness)->AddComponent<PoseSampler>(&samples);
  });
  t.StepSeconds(2.5f);
  auto lower = [](const Vector3& a, const Vector3& b) { return a.y < b.y; };
  // The ball lands near sample 36, and even at bounciness 0.5 it needs about 36 more to come down
  // again. The first 60 samples therefore hold one landing only. The run must yield at least 60
  // samples for this range to be valid; 2.5 s gives about 125.
  const auto landing = std::min_element(samples.begin(), samples.begin() + 60, lower);
  // Searching from the landing onwards keeps the starting height, which may be the highest of all,
  // out of the result.
  const auto peak = std::max_element(landing, samples.end(), lower);
  // Takes off the ball's radius, leaving the height of its bottom above the floor.
  return peak->y - 0.5f;
}

}  // namespace

TEST(Bounce, ABouncyBallRisesNearlyAsHighAsItFellAndADeadOneStays) {
  EXPECT_GT(PeakAfterLanding(1.0f), 2.2f);
  EXPECT_LT(PeakAfterLanding(1.0f), 2.6f);
  // Half the speed after the bounce means a quarter of the height: 2.5 * 0.25 = 0.625.
  EXPECT_NEAR(PeakAfterLanding(0.5f), 2.5f * 0.25f, 0.2f);
  EXPECT_LT(PeakAfterLanding(0.0f), 0.01f);
}

namespace {

struct Pile {
  std::vector<Vector3> positions;
  std::vector<Quaternion> rotations;
};

void BuildPile() {
  MakeFloor();
  for (int i = 0; i < 6; ++i) {
    auto* box = MakeBlock("box" + std::to_string(i), {0.3f * (i % 3), 1.0f + 1.1f * i, 0.2f * i},
                          {1, 1, 1});
    box->transform()->SetEulerAngles({10.0f * i, 25.0f * i, 5.0f});
    box->AddComponent<Rigidbody>();
  }
  MakeBall("ball", {0.2f, 9, 0.1f})->AddComponent<StepCounter>();
}

// Poses are stored in the order the world lists its objects, and ExpectSamePile pairs them by
// index, so two runs must also list them in the same order.
Pile Snapshot() {
  Pile pile;
  for (auto* go : World::Get().AllObjects()) {
    pile.positions.push_back(go->transform()->position());
    pile.rotations.push_back(go->transform()->rotation());
  }
  return pile;
}

// Compares floats exactly on purpose: a difference in the last bit already means that the runs
// diverged. The size check returns from this function on failure, so the loop cannot read past the
// end of b.
void ExpectSamePile(const Pile& a, const Pile& b) {
  ASSERT_EQ(a.positions.size(), b.positions.size());
  for (size_t i = 0; i < a.positions.size(); ++i) {
    EXPECT_EQ(a.positions[i].x, b.positions[i].x);
    EXPECT_EQ(a.positions[i].y, b.positions[i].y);
    EXPECT_EQ(a.positions[i].z, b.positions[i].z);
    EXPECT_EQ(a.rotations[i].w, b.rotations[i].w);
    EXPECT_EQ(a.rotations[i].x, b.rotations[i].x);
  }
}

constexpr int kPileSteps = 150;

// Stops on a step count, so each snapshot shows the pile after the same 150 steps, 3 s of
// simulation.
void StepPile(TestApp& t) { t.StepUntil([] { return StepCounter::steps == kPileSteps; }); }

// The app lives only inside this call, so each run starts a new one. The snapshot is taken before
// the app is destroyed.
Pile RunPile() {
  TestApp t;
  t.LoadScene("pile", [](Scene&) { BuildPile(); });
  StepPile(t);
  return Snapshot();
}

}  // namespace

TEST(Determinism, TheSameSceneGivesTheSamePosesInTwoRunsAndOnReload) {
  const Pile first = RunPile();
  const Pile second = RunPile();
  ExpectSamePile(first, second);
  // The pile really moved: the boxes fell and tumbled.
  EXPECT_LT(first.positions[3].y, 5.0f);

  TestApp t;
  t.LoadScene("pile", [](Scene&) { BuildPile(); });
  StepPile(t);
  // Loads the scene again under its name, without a builder. The second wait for 150 steps works
  // only because the count starts over with the scene; otherwise it would end at once.
  t.LoadScene("pile");
  StepPile(t);
  ExpectSamePile(first, Snapshot());
}

struct ModeCase {
  ForceMode mode;
  float expectedSpeed;  // of a 2 kg body pushed with 4 along x, after one 0.02 s step
};

class Forces : public ::testing::TestWithParam<ModeCase> {};

TEST_P(Forces, ActAtTheNextStepInTheirMode) {
  TestApp t;
  Ref<Rigidbody> body;
  t.LoadScene("push", [&](Scene&) {
    auto* ball = MakeBall("ball", {0, 5, 0});
    body = ball->GetComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetMass(2);
    ball->AddComponent<StepCounter>();
  });
  t.Step();
  body->AddForce({4, 0, 0}, GetParam().mode);
  // AddForce only queues the push; the velocity must not change before the next step.
  EXPECT_EQ(body->velocity().x, 0.0f);
  const int before = StepCounter::steps;
  // Waits for the counter to move, so the speed is read right after the step that applied the
  // push, before a second step could add to it.
  t.StepUntil([&] { return StepCounter::steps > before; });
  EXPECT_NEAR(body->velocity().x, GetParam().expectedSpeed, 1e-5);
}

// Force and Impulse divide by the mass, and Force and Acceleration scale with the step: 0.04,
// 0.08, 2 and 4 m/s for the four modes.
INSTANTIATE_TEST_SUITE_P(Modes, Forces,
                         ::testing::Values(ModeCase{ForceMode::Force, 4 / 2.0f * 0.02f},
                                           ModeCase{ForceMode::Acceleration, 4 * 0.02f},
                                           ModeCase{ForceMode::Impulse, 4 / 2.0f},
                                           ModeCase{ForceMode::VelocityChange, 4}));

TEST(Forces, TorqueSpinsWithinTheLimitAndForceAtAnEdgeTurns) {
  TestApp t;
  Ref<Rigidbody> spun, pushed;
  t.LoadScene("spin", [&](Scene&) {
    spun = MakeBall("spun", {0, 5, 0})->GetComponent<Rigidbody>();
    spun->SetUseGravity(false);
    pushed = MakeBall("pushed", {5, 5, 0})->GetComponent<Rigidbody>();
    pushed->SetUseGravity(false);
  });
  spun->AddTorque({0, 100, 0}, ForceMode::VelocityChange);
  // The impulse along z acts 0.5 m above the centre, so it both pushes the ball and turns it about
  // the x axis.
  pushed->AddForceAtPosition({0, 0, 1}, {5, 5.5f, 0}, ForceMode::Impulse);
  t.Step(3);
  EXPECT_NEAR(spun->angularVelocity().y, 7.0f, 0.05f);  // the default limit, less angular drag
  EXPECT_GT(pushed->velocity().z, 0.9f);
  EXPECT_GT(pushed->angularVelocity().magnitude(), 0.5f);
}

TEST(Forces, ConstraintsFreezeAxes) {
  TestApp t;
  Ref<Rigidbody> body;
  t.LoadScene("frozen", [&](Scene&) {
    body = MakeBall("ball", {0, 5, 0})->GetComponent<Rigidbody>();
    body->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
  });
  body->AddForce({1, 0, 0}, ForceMode::VelocityChange);
  body->AddTorque({3, 3, 3}, ForceMode::VelocityChange);
  t.StepSeconds(0.5f);
  // Gravity is still on, so only the frozen axis holds the height, and it must hold it exactly.
  EXPECT_EQ(body->transform()->position().y, 5.0f);
  // At 1 m/s for 0.5 s the ball covers about 0.5 m along the axis left free.
  EXPECT_GT(body->transform()->position().x, 0.4f);
  EXPECT_EQ(body->angularVelocity(), Vector3::zero());
  body->SetConstraints(RigidbodyConstraints::None);
  t.StepSeconds(0.2f);
  EXPECT_LT(body->transform()->position().y, 5.0f);
}

TEST(Sleep, ABodyAtRestSleepsWithZeroVelocityAndAForceWakesIt) {
  TestApp t;
  Ref<Rigidbody> body;
  t.LoadScene("rest", [&](Scene&) {
    MakeFloor();
    body = MakeBlock("box", {0, 0.6f, 0}, {1, 1, 1})->AddComponent<Rigidbody>();
  });
  ASSERT_TRUE(t.StepUntil([&] { return body->IsSleeping(); }, 3));
  EXPECT_EQ(body->velocity().sqrMagnitude(), 0.0f);
  const Vector3 rest = body->transform()->position();
  EXPECT_NEAR(rest.y, 0.5f, 0.01f);
  t.Step(10);
  // Exact on purpose: a sleeping body is not moved at all, not even by a rounding error.
  EXPECT_EQ(body->transform()->position().y, rest.y);
  body->AddForce({0, 5, 0}, ForceMode::VelocityChange);
  // Checked before any step, since the call itself must wake the body.
  EXPECT_FALSE(body->IsSleeping());
  t.Step(3);
  EXPECT_GT(body->transform()->position().y, rest.y + 0.05f);
}

TEST(Sleep, AStaticColliderMovedByHandWakesAndPushesASleepingBody) {
  TestApp t;
  Ref<Rigidbody> body;
  Ref<GameObject> wall;
  t.LoadScene("rest", [&](Scene&) {
    MakeFloor();
    body = MakeBlock("box", {0, 0.6f, 0}, {1, 1, 1})->AddComponent<Rigidbody>();
    wall = MakeBlock("wall", {-3, 1, 0}, {0.2f, 2, 2});
  });
  ASSERT_TRUE(t.StepUntil([&] { return body->IsSleeping(); }, 3));
  // The wall sweeps in by hand, not touching the box before its last move.
  for (float x : {-2.0f, -1.0f, -0.5f}) {
    // The wall is 0.2 thick, so its right face stops at -1.9, -0.9 and finally -0.4. The box
    // begins at -0.5, so only the last move overlaps it, by 0.1.
    wall->transform()->SetPosition({x, 1, 0});
    t.StepSeconds(0.04f);
  }
  EXPECT_FALSE(body->IsSleeping());
  t.StepSeconds(0.2f);
  EXPECT_GT(body->transform()->position().x, 0.05f);
}

TEST(Drag, SlowsByTheStepFactor) {
  TestApp t;
  Ref<Rigidbody> body;
  t.LoadScene("drag", [&](Scene&) {
    body = MakeBall("ball", {0, 5, 0})->GetComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetDrag(2);
  });
  body->SetVelocity({10, 0, 0});
  // Ends with the first step that applies drag: 10 / 1.04 = 9.615. One more step would give 9.246
  // and fail the check.
  t.StepUntil([&] { return body->velocity().x < 10; });
  EXPECT_NEAR(body->velocity().x, 10 / (1 + 2 * 0.02f), 1e-4);
}

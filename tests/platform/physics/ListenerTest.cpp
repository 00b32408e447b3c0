// Which touches the physics room follows: every trigger's, and a solid's only while someone hears
// one of its colliders; and how a collider that starts being heard, a kinematic body standing
// still and a body bounced off its path are seen; and that whoever listens, the simulation runs
// as it always has.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/Ref.h"
#include "tests/platform/physics/PhysicsProbe.h"
#include "tests/support/TestApp.h"

using namespace sv;
using namespace sv::test;
using ::testing::ElementsAre;

TEST(Heard, AListenerAddedToAFallingBallHearsItsLandingInTheExactStep) {
  std::vector<std::string> journal;
  TestApp t;
  Ref<GameObject> ball;
  t.LoadScene("late", [&](Scene&) {
    MakeFloor();
    ball = MakeBall("ball", {0, 3, 0});
    GameObject::Create("clock")->AddComponent<StepCounter>();
  });
  StepTo(t, 5);
  ball->AddComponent<ContactLog>(&journal);
  const int landing = FirstStep(3, [](double y) { return y - 0.5 <= 0; });
  StepTo(t, landing + 10);
  EXPECT_THAT(Changes(journal), ElementsAre(At(landing, "ball.OnCollisionEnter floor")));
  EXPECT_EQ(Count(journal, "ball.OnCollisionStay floor"), 10);
}

struct LateListener {
  const char* name;
  const char* on;        // the object the listener goes on
  float afterLanding;    // seconds from the landing until it is added
  const char* enter;     // what it hears first
  const char* exit;      // and once the ball is lifted off
};

class HeardDuringATouch : public ::testing::TestWithParam<LateListener> {};

// The touch began before anyone listened: it is heard as beginning in the step after the
// listener came, and its end is heard as usual.
TEST_P(HeardDuringATouch, EntersInTheNextStepAndExitsWhenTheTouchEnds) {
  const LateListener& c = GetParam();
  std::vector<std::string> journal;
  TestApp t;
  Ref<GameObject> ball;
  t.LoadScene("touch", [&](Scene&) {
    MakeFloor();
    ball = MakeBall("ball", {0, 0.5f, 0});
    GameObject::Create("clock")->AddComponent<StepCounter>();
  });
  t.StepSeconds(c.afterLanding);
  GameObject::Find(c.on)->AddComponent<ContactLog>(&journal);
  const int heard = StepCounter::steps + 1;
  StepTo(t, heard + 5);
  ball->transform()->SetPosition({0, 3, 0});
  const int lifted = StepCounter::steps + 1;
  StepTo(t, lifted + 3);
  const auto changes = Changes(journal);
  ASSERT_EQ(changes.size(), 2u) << ::testing::PrintToString(changes);
  EXPECT_EQ(changes[0], At(heard, c.enter));
  EXPECT_EQ(changes[1], At(lifted, c.exit));
}

INSTANTIATE_TEST_SUITE_P(
    Where, HeardDuringATouch,
    ::testing::Values(
        LateListener{"OnTheAwakeBall", "ball", 0.1f, "ball.OnCollisionEnter floor",
                     "ball.OnCollisionExit floor"},
        LateListener{"OnTheSleepingBall", "ball", 3, "ball.OnCollisionEnter floor",
                     "ball.OnCollisionExit floor"},
        LateListener{"OnTheFloorUnderTheSleepingBall", "floor", 3, "floor.OnCollisionEnter ball",
                     "floor.OnCollisionExit ball"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Heard, AListenerOnABodysObjectHearsWhatItsChildCollidersTouch) {
  std::vector<std::string> journal;
  TestApp t;
  Ref<GameObject> cart;
  t.LoadScene("cart", [&](Scene&) {
    MakeFloor();
    cart = GameObject::Create("cart");
    cart->transform()->SetPosition({0, 1, 0});
    cart->AddComponent<Rigidbody>();
    auto* wheel = GameObject::Create("wheel", cart->transform());
    wheel->AddComponent<SphereCollider>()->SetRadius(0.25f);
    GameObject::Create("clock")->AddComponent<StepCounter>();
  });
  StepTo(t, 2);
  cart->AddComponent<ContactLog>(&journal);
  const int landing = FirstStep(1, [](double y) { return y - 0.25 <= 0; });
  StepTo(t, landing + 2);
  EXPECT_THAT(Changes(journal), ElementsAre(At(landing, "cart.OnCollisionEnter floor")));
}

namespace {

// Moves its kinematic body each fixed step to where `path` says for that step.
struct Mover : Component {
  static constexpr std::string_view kClassName = "Mover";
  explicit Mover(std::function<Vector3(int)> path) : path(std::move(path)) {}
  void FixedUpdate() override { GetComponent<Rigidbody>()->MovePosition(path(StepCounter::steps)); }
  std::function<Vector3(int)> path;
};

}  // namespace

// A kinematic body standing still is not tested again, yet what it touches goes on staying, and
// it leaves and comes back in the exact steps; being moved to where it stands is standing still.
TEST(StandingStill, AKinematicBodyInATriggerStaysEveryStepAndExitsWhenItMovesOut) {
  std::vector<std::string> journal;
  TestApp t;
  t.LoadScene("parked", [&](Scene&) {
    MakeBlock("zone", {0, 0, 0}, {2, 2, 2}, true)->AddComponent<ContactLog>(&journal);
    auto* box = MakeBlock("box", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
    box->AddComponent<Rigidbody>()->SetIsKinematic(true);
    box->AddComponent<ContactLog>(&journal);
    box->AddComponent<StepCounter>();
    // Held where it stands for 30 steps, out at step 31, back in at step 41.
    box->AddComponent<Mover>([](int step) {
      return Vector3(step > 30 && step <= 40 ? 5.0f : 0.0f, 0, 0);
    });
  });
  StepTo(t, 50);
  EXPECT_THAT(Changes(journal),
              ElementsAre(At(1, "zone.OnTriggerEnter box"), At(1, "box.OnTriggerEnter zone"),
                          At(31, "zone.OnTriggerExit box"), At(31, "box.OnTriggerExit zone"),
                          At(41, "zone.OnTriggerEnter box"), At(41, "box.OnTriggerEnter zone")));
  EXPECT_EQ(Count(journal, "zone.OnTriggerStay box"), 29 + 9);
  EXPECT_EQ(Count(journal, "box.OnTriggerStay zone"), 29 + 9);
}

// A ball resting on a kinematic platform that stands still (and so keeps the ball awake) hears
// its stay in every step.
TEST(StandingStill, ABallOnAStillKinematicPlatformStaysEveryStep) {
  std::vector<std::string> journal;
  TestApp t;
  t.LoadScene("platform", [&](Scene&) {
    auto* deck = MakeBlock("deck", {0, -0.5f, 0}, {4, 1, 4});
    deck->AddComponent<Rigidbody>()->SetIsKinematic(true);
    auto* ball = MakeBall("ball", {0, 0.5f, 0});
    ball->AddComponent<ContactLog>(&journal);
    ball->AddComponent<StepCounter>();
  });
  StepTo(t, 150);
  EXPECT_THAT(Changes(journal), ElementsAre(At(1, "ball.OnCollisionEnter deck")));
  EXPECT_EQ(Count(journal, "ball.OnCollisionStay deck"), 149);
}

// A ball bounced off a floor ends the step above where it began, out of the box the step swept
// for it: it still enters a zone just above it in that very step.
TEST(Bounced, ABallBouncedIntoAZoneEntersInTheStepItGetsThere) {
  std::vector<std::string> journal;
  std::vector<Vector3> poses;
  TestApp t;
  const float zoneBottom = 1.15f;
  t.LoadScene("bounce", [&](Scene&) {
    auto* ball = MakeFloorAndBall({0, 0.5f, 0}, 1);
    ball->GetComponent<Rigidbody>()->SetVelocity({0, -10, 0});
    ball->AddComponent<PoseSampler>(&poses);
    ball->AddComponent<StepCounter>();
    MakeBlock("zone", {0, zoneBottom + 0.5f, 0}, {2, 1, 2}, true)->AddComponent<ContactLog>(&journal);
  });
  StepTo(t, 10);
  // poses[k] is the pose after k steps.
  int reached = 0;
  while (poses[reached].y + 0.5f <= zoneBottom) ++reached;
  ASSERT_EQ(reached, 1) << "the ball should bounce into the zone in its first step";
  ASSERT_GE(Changes(journal).size(), 1u);
  EXPECT_EQ(Changes(journal)[0], At(reached, "zone.OnTriggerEnter ball"));
}

struct Underneath {
  const char* name;
  std::function<void(GameObject&)> take;
};

class FloorTaken : public ::testing::TestWithParam<Underneath> {};

// Nobody listens to the box, so its touch with the floor is not followed: it wakes all the same.
TEST_P(FloorTaken, ASleepingBoxNobodyHearsFalls) {
  TestApp t;
  Ref<Rigidbody> box;
  Ref<GameObject> floor;
  t.LoadScene("rest", [&](Scene&) {
    floor = MakeFloor();
    box = MakeBlock("box", {0, 0.6f, 0}, {1, 1, 1})->AddComponent<Rigidbody>();
  });
  ASSERT_TRUE(t.StepUntil([&] { return box->IsSleeping(); }, 3));
  GetParam().take(*floor);
  t.StepSeconds(1);
  EXPECT_LT(box->transform()->position().y, -0.5f);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, FloorTaken,
    ::testing::Values(
        Underneath{"Destroyed", [](GameObject& f) { Object::Destroy(&f); }},
        Underneath{"Disabled", [](GameObject& f) { f.GetComponent<Collider>()->SetEnabled(false); }},
        Underneath{"LoweredByHand",
                   [](GameObject& f) { f.transform()->SetPosition({0, -5, 0}); }}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

struct Listening {
  const char* name;
  // Adds whoever listens to the pile (or nobody).
  std::function<void(std::vector<std::string>&)> add;
  friend void PrintTo(const Listening& l, std::ostream* os) { *os << l.name; }
};

// Where every ball of a pile stands after three seconds of bouncing off a floor and off one
// another, past a post inside a zone, with `listen` adding its listeners to the scene.
std::vector<Vector3> Pile(const Listening& listen) {
  std::vector<std::string> journal;
  std::vector<Ref<GameObject>> balls;
  TestApp t;
  t.LoadScene("pile", [&](Scene&) {
    PhysicMaterial bouncy;
    bouncy.bounciness = 0.7f;
    MakeFloor();
    MakeBlock("post", {0.3f, 0.75f, 0.2f}, {0.3f, 1.5f, 0.3f});
    MakeBlock("zone", {0.3f, 1, 0.2f}, {1, 2, 1}, true);
    for (int i = 0; i < 16; ++i) {
      const Vector3 at(0.25f * static_cast<float>(i % 3), 1 + 0.9f * static_cast<float>(i),
                       0.2f * static_cast<float>(i % 4));
      GameObject* ball = MakeBall("ball" + std::to_string(i), at, 0.3f);
      ball->GetComponent<SphereCollider>()->SetMaterial(bouncy);
      balls.emplace_back(ball);
    }
    listen.add(journal);
  });
  t.StepSeconds(3);
  std::vector<Vector3> poses;
  for (const Ref<GameObject>& ball : balls) poses.push_back(ball->transform()->position());
  return poses;
}

// Where the pile has always come to after three seconds, on the physics the games were made
// with: the boxes and pairs the broadphase starts each step from are part of that physics, so
// the engine's own passes between steps must leave them as they always have.
const std::vector<Vector3> kPileAtThreeSeconds = {
    {-1.90042937f, 0.299999923f, -0.748605669f}, {-5.4533844f, 0.299999803f, -1.76106012f},
    {4.50297117f, 0.300000101f, 3.68056631f},    {-3.53277683f, 0.299999893f, 2.90488315f},
    {0.386857957f, 0.299999982f, -2.53074741f},  {3.1092906f, 0.299999952f, 3.4325974f},
    {-5.62157106f, 0.299999893f, 2.61449933f},   {4.84404516f, 0.300000161f, 1.7737745f},
    {4.96313477f, 0.299999982f, -4.46314383f},   {-7.17093849f, 0.299999952f, 0.199994534f},
    {-2.94850039f, 0.299996465f, 6.86022234f},   {2.47387886f, 0.299999475f, -2.20496154f},
    {-0.489807248f, 0.299175888f, -0.193425134f}, {-3.16569877f, 0.299975216f, -5.39550591f},
    {10.2026072f, 0.448256046f, 8.16208172f},    {-0.0232669413f, 0.413059205f, 0.637569129f},
};

}  // namespace

class WhoListens : public ::testing::TestWithParam<Listening> {};

// Following contacts only watches the simulation: whoever listens, or nobody, every ball of the
// pile goes where it always went.
TEST_P(WhoListens, ThePileLandsWhereItAlwaysHas) {
  const std::vector<Vector3> poses = Pile(GetParam());
  ASSERT_EQ(poses.size(), kPileAtThreeSeconds.size());
  for (size_t i = 0; i < poses.size(); ++i) {
    EXPECT_LT(Vector3::Distance(poses[i], kPileAtThreeSeconds[i]), 1e-4f) << "ball" << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Who, WhoListens,
    ::testing::Values(
        Listening{"Nobody", [](std::vector<std::string>&) {}},
        Listening{"ABall",
                  [](std::vector<std::string>& journal) {
                    GameObject::Find("ball7")->AddComponent<ContactLog>(&journal);
                  }},
        Listening{"TheFloor",
                  [](std::vector<std::string>& journal) {
                    GameObject::Find("floor")->AddComponent<ContactLog>(&journal);
                  }},
        Listening{"AZoneAroundThePost",
                  [](std::vector<std::string>& journal) {
                    GameObject::Find("zone")->AddComponent<ContactLog>(&journal);
                  }}),
    [](const auto& info) { return std::string(info.param.name); });


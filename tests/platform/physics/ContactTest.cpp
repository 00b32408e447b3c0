/*
 * Checks which contact events the physics world raises, on which objects and in which fixed step.
 * In the journal tests, ContactLog components write their events into a vector owned by the test,
 * and StepCounter supplies the step number that At puts in front of an expected entry. Changes
 * reduces the journal to enters and exits, so stays are counted on the full journal. The journal
 * is declared before the app and is therefore destroyed after it, which matters because the logs
 * hold its address. Scenes are built inside LoadScene, then stepped, changed by hand where the
 * case asks for it, and stepped again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/Ref.h"
#include "platform/physics/Physics.h"
#include "tests/platform/physics/PhysicsProbe.h"
#include "tests/support/TestApp.h"

using namespace sv;
using namespace sv::test;
using ::testing::ElementsAre;

TEST(Trigger, ABallDroppedThroughABoxEntersAndExitsInTheExactSteps) {
  std::vector<std::string> journal;
  TestApp t;
  t.LoadScene("drop", [&](Scene&) {
    MakeBlock("zone", {0, 0, 0}, {1, 1, 1}, true)->AddComponent<ContactLog>(&journal);
    auto* ball = MakeBall("ball", {0, 5, 0});
    ball->AddComponent<ContactLog>(&journal);
    ball->AddComponent<StepCounter>();
  });
  // Touching from the step where the ball's bottom reaches the top face until the step where
  // its top has passed below the bottom face.
  const int enter = FirstStep(5, [](double y) { return y - 0.5 <= 0.5; });
  // With 0.02 s steps from 5 m, the centre is first at or below 1 at step 45 and first below -1 at
  // step 55.
  const int exit = FirstStep(5, [](double y) { return y + 0.5 < -0.5; });
  StepTo(t, exit + 5);
  EXPECT_THAT(Changes(journal),
              ElementsAre(At(enter, "zone.OnTriggerEnter ball"), At(enter, "ball.OnTriggerEnter zone"),
                          At(exit, "zone.OnTriggerExit ball"), At(exit, "ball.OnTriggerExit zone")));
  // The enter and exit steps raise no stay of their own, hence the minus one: entering at 45 and
  // leaving at 55 leaves 9 stays.
  EXPECT_EQ(Count(journal, "zone.OnTriggerStay ball"), exit - enter - 1);
}

namespace {

// Moves its transform by hand in every fixed step, to x = start + speed * step.
struct Dragger : Component {
  static constexpr std::string_view kClassName = "Dragger";
  Dragger(float start, float speed) : start(start), speed(speed) {}
  void FixedUpdate() override {
    // The count plus one is the number of the step being run, as long as StepCounter has not yet
    // counted it. That is why the scene below adds Dragger before StepCounter.
    transform()->SetPosition({start + speed * static_cast<float>(StepCounter::steps + 1), 0, 0});
  }
  float start, speed;
};

}  // namespace

TEST(Trigger, ABodyDraggedByItsTransformEntersAndExitsInTheExactSteps) {
  std::vector<std::string> journal;
  TestApp t;
  t.LoadScene("drag", [&](Scene&) {
    MakeBlock("zone", {0, 0, 0}, {1, 1, 1}, true)->AddComponent<ContactLog>(&journal);
    // The odd 0.05 keeps the faces from ever lining up exactly on a step, where rounding would
    // decide the result. The right face is at -0.55 in step 20 and -0.45 in step 21; the left face
    // is at 0.45 in step 40 and 0.55 in step 41.
    auto* box = MakeBlock("box", {-3.05f, 0, 0}, {1, 1, 1});
    box->AddComponent<Rigidbody>()->SetIsKinematic(true);
    box->AddComponent<Dragger>(-3.05f, 0.1f);
    box->AddComponent<StepCounter>();
  });
  StepTo(t, 50);
  // Right face reaches x = -0.5 at step 21 (x = -0.95); left face leaves x = 0.5 at 41.
  EXPECT_THAT(Changes(journal),
              ElementsAre(At(21, "zone.OnTriggerEnter box"), At(41, "zone.OnTriggerExit box")));
}

struct MeetCase {
  const char* name;
  bool trigger;         // the resting block is a trigger
  int moverBody;        // 0 none, 1 kinematic, 2 dynamic
  const char* expected; // the first change the block hears, or "" for none
};

class WhoMeets : public ::testing::TestWithParam<MeetCase> {};

TEST_P(WhoMeets, PairsRaiseOnlyWithABodyOnOneSide) {
  const MeetCase& c = GetParam();
  std::vector<std::string> journal;
  TestApp t;
  t.LoadScene("meet", [&](Scene&) {
    MakeBlock("block", {0, 0, 0}, {2, 1, 2}, c.trigger)->AddComponent<ContactLog>(&journal);
    // The mover's bottom face is at 0.4 and the block's top face at 0.5, so they overlap by 0.1
    // from the start and an event, if the pair raises one, is due in step 1.
    auto* mover = MakeBlock("mover", {0, 0.9f, 0}, {1, 1, 1});
    if (c.moverBody > 0) {
      auto* body = mover->AddComponent<Rigidbody>();
      body->SetIsKinematic(c.moverBody == 1);
      // Without gravity the starting overlap alone decides the contact, for a dynamic mover as for
      // a kinematic one.
      body->SetUseGravity(false);
    }
    mover->AddComponent<StepCounter>();
  });
  StepTo(t, 3);
  const auto changes = Changes(journal);
  if (*c.expected == 0) {
    EXPECT_TRUE(changes.empty()) << ::testing::PrintToString(changes);
  } else {
    ASSERT_FALSE(changes.empty());
    // Only the first change is compared, since a dynamic mover is pushed out of a solid block and
    // may raise more.
    EXPECT_EQ(changes[0], At(1, c.expected));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, WhoMeets,
    ::testing::Values(MeetCase{"StaticTriggerAndStatic", true, 0, ""},
                      MeetCase{"StaticTriggerAndKinematic", true, 1, "block.OnTriggerEnter mover"},
                      MeetCase{"StaticTriggerAndDynamic", true, 2, "block.OnTriggerEnter mover"},
                      MeetCase{"StaticSolidAndKinematic", false, 1, ""},
                      MeetCase{"StaticSolidAndDynamic", false, 2, "block.OnCollisionEnter mover"}),
    [](const auto& info) { return std::string(info.param.name); });

// One way to take a touching object out of contact, and the action that undoes it. Both run
// between steps, on the live ball.
struct Leave {
  const char* name;
  std::function<void(GameObject&)> leave;
  std::function<void(GameObject&)> back;
};

class LeavingWhileTouching : public ::testing::TestWithParam<Leave> {};

// The ball sits inside the slot throughout, so nothing but the leave and back actions can change
// the contact. The four changes are two enters, each heard by slot and ball; an exit on either
// side would make the list longer.
TEST_P(LeavingWhileTouching, EndsTheContactSilentlyAndComingBackEntersAgain) {
  std::vector<std::string> journal;
  TestApp t;
  Ref<GameObject> ball;
  t.LoadScene("slot", [&](Scene&) {
    MakeBlock("slot", {0, 0, 0}, {1, 1, 1}, true)->AddComponent<ContactLog>(&journal);
    ball = MakeBall("ball", {0, 0, 0});
    ball->GetComponent<Rigidbody>()->SetIsKinematic(true);
    ball->AddComponent<ContactLog>(&journal);
    // The counter has an object of its own because one of the cases deactivates the ball.
    GameObject::Create("clock")->AddComponent<StepCounter>();
  });
  StepTo(t, 2);
  GetParam().leave(*ball);
  StepTo(t, 6);
  GetParam().back(*ball);
  StepTo(t, 10);
  const auto changes = Changes(journal);
  ASSERT_EQ(changes.size(), 4u) << ::testing::PrintToString(changes);
  EXPECT_EQ(changes[0], At(1, "slot.OnTriggerEnter ball"));
  // Skips the step digit and the space after it, which works because the step number is below 10.
  // The ball comes back after step 6, so the second enter belongs to step 7.
  EXPECT_EQ(changes[2].substr(2), "slot.OnTriggerEnter ball");
  EXPECT_EQ(changes[2][0], '7');
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LeavingWhileTouching,
    ::testing::Values(
        Leave{"ColliderDisabled", [](GameObject& b) { b.GetComponent<Collider>()->SetEnabled(false); },
              [](GameObject& b) { b.GetComponent<Collider>()->SetEnabled(true); }},
        Leave{"ObjectDeactivated", [](GameObject& b) { b.SetActive(false); },
              [](GameObject& b) { b.SetActive(true); }},
        Leave{"BodyAndColliderDisabled",
              [](GameObject& b) {
                b.GetComponent<Rigidbody>()->SetEnabled(false);
                b.GetComponent<Collider>()->SetEnabled(false);
              },
              [](GameObject& b) {
                b.GetComponent<Collider>()->SetEnabled(true);
                b.GetComponent<Rigidbody>()->SetEnabled(true);
              }}),
    [](const auto& info) { return std::string(info.param.name); });

// No step runs between disabling and enabling, so the floor looks the same before and after. The
// contact must still count as a new one: a second enter in the very next step, with no exit before
// it.
TEST(LeavingWhileTouching, ASolidFloorDisabledAndEnabledInOneFrameEntersAgain) {
  std::vector<std::string> journal;
  TestApp t;
  Ref<GameObject> floor;
  t.LoadScene("floor", [&](Scene&) {
    floor = MakeFloor();
    auto* ball = MakeBall("ball", {0, 0.5f, 0});
    ball->AddComponent<ContactLog>(&journal);
    ball->AddComponent<StepCounter>();
  });
  StepTo(t, 3);
  floor->GetComponent<Collider>()->SetEnabled(false);
  floor->GetComponent<Collider>()->SetEnabled(true);
  // Read from the counter after the toggle, so it names the next step to run: 4 if the stepping
  // stopped at 3.
  const int back = StepCounter::steps + 1;
  StepTo(t, back + 2);
  EXPECT_THAT(Changes(journal), ElementsAre(At(1, "ball.OnCollisionEnter floor"),
                                            At(back, "ball.OnCollisionEnter floor")));
}

namespace {

// Takes the first ball that enters: disables the ball's collider, as a slot does.
struct Slot : Component {
  static constexpr std::string_view kClassName = "Slot";
  // Disables the other collider while its enter event is still being handed out. While taken is
  // set, later arrivals are disabled too but do not replace it.
  void OnTriggerEnter(Collider& other) override {
    if (!taken) taken = &other;
    other.SetEnabled(false);
  }
  Ref<Collider> taken;
};

}  // namespace

TEST(LeavingWhileTouching, ASlotThatDisablesTheBallItTakesNeverSeesItLeave) {
  std::vector<std::string> journal;
  TestApp t;
  Ref<Slot> slot;
  t.LoadScene("take", [&](Scene&) {
    auto* s = MakeBlock("slot", {0, 0, 0}, {1, 1, 1}, true);
    s->AddComponent<ContactLog>(&journal);
    slot = s->AddComponent<Slot>();
    auto* ball = MakeBall("ball", {0, 2, 0});
    ball->AddComponent<ContactLog>(&journal);
    ball->AddComponent<StepCounter>();
  });
  // The ball touches the slot after 1 m of fall, well within the 2 s, which leaves plenty of steps
  // in which a stay or an exit could wrongly appear.
  t.StepSeconds(2);
  ASSERT_TRUE(slot->taken);
  // The event had begun, so the ball heard it too; nothing followed.
  const auto changes = Changes(journal);
  ASSERT_EQ(changes.size(), 2u) << ::testing::PrintToString(changes);
  // Cutting at the first space drops the step number, because this test fixes the order of the
  // events and not their step.
  EXPECT_EQ(changes[0].substr(changes[0].find(' ')), " slot.OnTriggerEnter ball");
  EXPECT_EQ(changes[1].substr(changes[1].find(' ')), " ball.OnTriggerEnter slot");
  EXPECT_EQ(Count(journal, "Stay"), 0);
}

TEST(TriggerFlag, FlippedWhileTouchingEndsTheSolidContactAndEntersAsTrigger) {
  std::vector<std::string> journal;
  TestApp t;
  Ref<GameObject> shelf;
  t.LoadScene("shelf", [&](Scene&) {
    // The top face is at 0.5 and the ball's bottom starts at 0.5 too, so they touch from the first
    // step.
    shelf = MakeBlock("shelf", {0, 0, 0}, {2, 1, 2});
    shelf->AddComponent<ContactLog>(&journal);
    MakeBall("ball", {0, 1.0f, 0})->AddComponent<StepCounter>();
  });
  StepTo(t, 5);
  shelf->GetComponent<Collider>()->SetIsTrigger(true);
  const int flip = StepCounter::steps + 1;
  // The ball now has to fall 2 m, from y = 1 to below -1, before its top clears the bottom face.
  // From rest that takes 32 steps, or 0.64 s.
  t.StepSeconds(1.5f);
  const auto changes = Changes(journal);
  ASSERT_EQ(changes.size(), 4u) << ::testing::PrintToString(changes);
  EXPECT_EQ(changes[0], At(1, "shelf.OnCollisionEnter ball"));
  // Trigger events come before solid ones within a step.
  EXPECT_EQ(changes[1], At(flip, "shelf.OnTriggerEnter ball"));
  EXPECT_EQ(changes[2], At(flip, "shelf.OnCollisionExit ball"));
  EXPECT_EQ(changes[3].substr(changes[3].find(' ')), " shelf.OnTriggerExit ball");
}

struct Catcher : Component {
  static constexpr std::string_view kClassName = "Catcher";
  // An unset collider in the stored copy means that nothing has been caught yet, so contacts after
  // the first leave it alone.
  void OnCollisionEnter(const Collision& c) override {
    if (!first.collider) first = c;
  }
  Collision first;
};

// Both objects catch the same landing, which shows what depends on the receiver: the normal points
// from the other object towards the one being told, and the relative velocity is the other's
// velocity minus its own. The ball therefore sees both along +y and the floor sees both along -y.
TEST(CollisionInfo, ALandingReportsPointsNormalsBodiesAndApproachSpeed) {
  TestApp t;
  Ref<Catcher> onBall, onFloor;
  Ref<GameObject> ball;
  t.LoadScene("land", [&](Scene&) {
    onFloor = MakeFloor()->AddComponent<Catcher>();
    ball = MakeBall("ball", {1, 2, 0});
    onBall = ball->AddComponent<Catcher>();
  });
  t.StepSeconds(1);
  const Collision& seenByBall = onBall->first;
  ASSERT_TRUE(seenByBall.collider);
  EXPECT_EQ(seenByBall.gameObject->name(), "floor");
  // The floor has a collider but no Rigidbody, so the ball is given none.
  EXPECT_FALSE(seenByBall.rigidbody);
  ASSERT_GE(seenByBall.contactCount(), 1);
  const ContactPoint& p = seenByBall.GetContact(0);
  EXPECT_NEAR(p.normal.y, 1, 1e-4);
  EXPECT_NEAR(p.point.x, 1, 1e-3);
  // At 5.4 m/s a step covers about 0.11 m, so the contact can be found that far from the surface;
  // the tolerance leaves room for it.
  EXPECT_NEAR(p.point.y, 0, 0.2);
  EXPECT_EQ(p.thisCollider.get(), ball->GetComponent<Collider>());
  // Falling 1.5 m: about 5.4 m/s, the floor coming up at the ball.
  EXPECT_GT(seenByBall.relativeVelocity.y, 4.5f);

  const Collision& seenByFloor = onFloor->first;
  ASSERT_TRUE(seenByFloor.rigidbody);
  EXPECT_EQ(seenByFloor.transform.get(), ball->transform());
  EXPECT_NEAR(seenByFloor.GetContact(0).normal.y, -1, 1e-4);
  EXPECT_LT(seenByFloor.relativeVelocity.y, -4.5f);
}

// The parent has the Rigidbody but no collider of its own, so whatever it hears comes through the
// feet.
TEST(Routing, AColliderOnAChildReportsToItselfAndToItsBody) {
  std::vector<std::string> journal;
  TestApp t;
  Ref<GameObject> body;
  t.LoadScene("compound", [&](Scene&) {
    MakeFloor();
    body = GameObject::Create("body");
    body->transform()->SetPosition({0, 2, 0});
    for (float x : {-1.0f, 1.0f}) {
      auto* foot = GameObject::Create(x < 0 ? "left" : "right", body->transform());
      foot->transform()->SetLocalPosition({x, 0, 0});
      foot->AddComponent<SphereCollider>()->SetRadius(0.25f);
      foot->AddComponent<ContactLog>(&journal);
    }
    body->AddComponent<Rigidbody>();
    body->AddComponent<ContactLog>(&journal);
    body->AddComponent<StepCounter>();
  });
  t.StepSeconds(1.5f);
  const auto changes = Changes(journal);
  for (const char* entry : {"left.OnCollisionEnter floor", "right.OnCollisionEnter floor"}) {
    EXPECT_EQ(Count(changes, entry), 1) << entry;
  }
  // Events are raised for each pair of colliders, not for each body: two feet on one floor give
  // the parent two enters.
  EXPECT_EQ(Count(changes, "body.OnCollisionEnter floor"), 2);
  // The two feet carry the body level, its centre of mass between them.
  EXPECT_NEAR(body->transform()->position().y, 0.25f, 0.01f);
  EXPECT_NEAR(body->transform()->position().x, 0, 1e-3);
  // Equal feet at x = -1 and x = 1 balance at the parent's origin.
  EXPECT_EQ(body->GetComponent<Rigidbody>()->centerOfMass(), Vector3::zero());
}

TEST(Layers, IgnoredLayerPairsPassThroughAndRaiseNothing) {
  std::vector<std::string> journal;
  TestApp t;
  Ref<GameObject> ghost, ball;
  t.LoadScene("layers", [&](Scene&) {
    Physics::IgnoreLayerCollision(8, 9);
    // Asked with the layers swapped, since the setting belongs to the pair and not to an order.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    MakeFloor()->SetLayer(9);
    MakeBlock("zone", {0, 1, 0}, {4, 1, 4}, true)->SetLayer(9);
    ghost = MakeBall("ghost", {0, 3, 0});
    ghost->SetLayer(8);
    ghost->AddComponent<ContactLog>(&journal);
    // The control: it keeps its default layer and must land on the same floor. At x = 3 with a
    // radius of 0.5 it also stays clear of the zone, which ends at x = 2.
    ball = MakeBall("ball", {3, 3, 3});
    ball->AddComponent<ContactLog>(&journal);
  });
  t.StepSeconds(1.5f);
  EXPECT_LT(ghost->transform()->position().y, -2);
  EXPECT_EQ(Count(journal, "ghost."), 0);
  EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.01f);
  EXPECT_EQ(Count(journal, "ball.OnCollisionEnter floor"), 1);
}

TEST(Destroyed, NoEventReachesADestroyedComponentOrLeavesForADestroyedObject) {
  std::vector<std::string> journal;
  TestApp t;
  Ref<GameObject> zone, ball;
  t.LoadScene("gone", [&](Scene&) {
    zone = MakeBlock("zone", {0, 0, 0}, {2, 2, 2}, true);
    zone->AddComponent<ContactLog>(&journal);
    ball = MakeBall("ball", {0, 0, 0});
    ball->GetComponent<Rigidbody>()->SetIsKinematic(true);
    ball->AddComponent<ContactLog>(&journal);
    // Kept off the ball, which is destroyed before the test ends.
    GameObject::Create("clock")->AddComponent<StepCounter>();
  });
  StepTo(t, 3);
  Object::Destroy(ball->GetComponent<ContactLog>());
  t.Step();
  // Counted one frame after the Destroy call, so entries written before the removal took effect
  // are not held against it.
  const int ballEntries = Count(journal, "ball.");
  StepTo(t, 8);
  EXPECT_EQ(Count(journal, "ball."), ballEntries);
  // Entering in step 1 leaves steps 2 to 8 for stays, seven in all, so the zone went on hearing
  // the ball after the ball's own log was gone.
  EXPECT_GT(Count(journal, "zone.OnTriggerStay ball"), 5);

  Object::Destroy(ball.get());
  t.Step(5);
  EXPECT_FALSE(ball);
  // Searches the whole journal, so neither destroying the log nor destroying the ball may have
  // caused an exit.
  EXPECT_EQ(Count(journal, "Exit"), 0);
}

class Landing : public ::testing::TestWithParam<float> {};

// Runs once for each bounciness. The fall to the floor does not depend on it, so the landing step
// is the same in each run; only what follows differs.
TEST_P(Landing, EntersInTheStepTheBallReachesTheFloorAndABounceExits) {
  const float bounciness = GetParam();
  std::vector<std::string> journal;
  TestApp t;
  t.LoadScene("land", [&](Scene&) {
    auto* ball = MakeFloorAndBall({0, 3, 0}, bounciness);
    ball->AddComponent<ContactLog>(&journal);
    ball->AddComponent<StepCounter>();
  });
  // The ball's centre must drop 2.5 m, which 0.02 s steps first reach at step 36.
  const int landing = FirstStep(3, [](double y) { return y - 0.5 <= 0; });
  StepTo(t, landing + 30);
  const auto changes = Changes(journal);
  ASSERT_GE(changes.size(), 1u);
  EXPECT_EQ(changes[0], At(landing, "ball.OnCollisionEnter floor"));
  // A bouncing ball may land again within the 30 extra steps, so only its first exit is checked. A
  // dead ball must add nothing after its enter.
  if (bounciness > 0) {
    ASSERT_GE(changes.size(), 2u);
    EXPECT_EQ(changes[1].substr(changes[1].find(' ')), " ball.OnCollisionExit floor");
  } else {
    EXPECT_EQ(changes.size(), 1u) << ::testing::PrintToString(changes);
  }
}

INSTANTIATE_TEST_SUITE_P(Bounciness, Landing, ::testing::Values(0.0f, 0.6f, 1.0f));

// A world that has rested for a while skips its contact pass; whatever wakes it must still be
// seen: a trigger moved onto the sleeping ball by hand, a ball dropped on it, a floor removed.
TEST(AtRest, AWorldAsleepForAWhileStillSeesWhatWakesIt) {
  std::vector<std::string> journal;
  TestApp t;
  Ref<GameObject> zone, floor, ball;
  t.LoadScene("rest", [&](Scene&) {
    floor = MakeFloor();
    ball = MakeBall("ball", {0, 0.5f, 0});
    ball->AddComponent<ContactLog>(&journal);
    ball->AddComponent<StepCounter>();
    // Parked 10 m away so that it touches nothing until it is moved by hand.
    zone = MakeBlock("zone", {10, 0, 0}, {1, 1, 1}, true);
  });
  t.StepSeconds(3);
  // The rest of the test means nothing unless the ball really sleeps here.
  ASSERT_TRUE(ball->GetComponent<Rigidbody>()->IsSleeping());
  EXPECT_THAT(Changes(journal), ElementsAre(At(1, "ball.OnCollisionEnter floor")));
  t.StepSeconds(1);
  zone->transform()->SetPosition({0, 0.5f, 0});
  t.StepSeconds(0.1f);
  EXPECT_EQ(Count(journal, "ball.OnTriggerEnter zone"), 1);
  t.StepSeconds(3);
  // Created while the scene is running. Its bottom starts 1.5 m above the top of the resting ball,
  // a fall of about 0.55 s, so the hit comes within the next second.
  MakeBall("drop", {0, 3, 0});
  t.StepSeconds(1);
  EXPECT_EQ(Count(journal, "ball.OnCollisionEnter drop"), 1);
  t.StepSeconds(3);
  // Nothing touches the ball here; only its support disappears. A ball left asleep would hang at
  // 0.5 instead of falling below 0.
  GameObject::Destroy(floor.get());
  t.StepSeconds(1);
  EXPECT_LT(ball->transform()->position().y, 0.0f);
}

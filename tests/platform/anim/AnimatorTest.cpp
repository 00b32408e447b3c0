/*
 * Drives an Animator through whole app frames and checks state changes, pose blending, clip
 * events, parameters, root motion and the IK callback. MakeRig loads a scene with a body that
 * carries the animator and a Counter, plus a child named "Arm" for the curves to move, and gives
 * the animator a fresh controller from Keeper. The tests then set parameters, step time and read
 * the state back. Idle holds the arm at x 0 and the save at x 4, so the arm's x shows which state
 * or blend is in effect.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "tests/support/TestApp.h"

using namespace sv;
using sv::test::TestApp;

namespace {

// Receives the save clip's event: the event name "Go" is looked up in this method table, so goes
// counts how often the event fired.
struct Counter : Component {
  static constexpr std::string_view kClassName = "Counter";
  int goes = 0;
  void Go() { ++goes; }
  const MethodTable& Methods() const override {
    static const MethodTable t = MethodTable::Of<Counter>().Add("Go", &Counter::Go);
    return t;
  }
};

// The curve is constant over the whole clip, so the arm's x depends on the blend weight alone and
// not on the time within the clip.
std::shared_ptr<AnimationClip> Hold(std::string name, float x, float seconds, WrapMode mode) {
  auto clip = std::make_shared<AnimationClip>(std::move(name), mode);
  clip->SetCurve("Arm", AnimatedProperty::PositionX, AnimationCurve::Constant(0, seconds, x));
  return clip;
}

// A keeper: idle (loops), a one-second save entered by the trigger "Go" and left at its end,
// and walking while the int "move" is non-zero.
std::shared_ptr<AnimatorController> Keeper() {
  auto c = std::make_shared<AnimatorController>("Keeper");
  c->AddParameter("Go", AnimatorParameterType::Trigger)
      .AddParameter("move", AnimatorParameterType::Int)
      .AddParameter("Open", AnimatorParameterType::Bool)
      .AddParameter("direction", AnimatorParameterType::Float, 0.5f);
  c->AddState("idle", Hold("idle", 0, 1, WrapMode::Loop));
  auto save = Hold("save", 4, 1, WrapMode::Once);
  // Halfway through the one-second save. This "Go" names Counter's method; the trigger with the
  // same spelling is a separate thing.
  save->AddEvent(0.5f, "Go");
  c->AddState("save", save);
  // A state with no clip, only a length of 0.5 seconds and a loop flag.
  c->AddState("walk", 0.5f, true);
  // The 0.2 second fade is what the tests below time their steps against.
  c->AddTransition("idle", "save").If("Go").Duration(0.2f);
  // No condition, only an exit time: 1 is the normalised end of the clip, and a duration of 0
  // switches without a fade.
  c->AddTransition("save", "idle").ExitTime(1).Duration(0);
  c->AddTransition("idle", "walk").NotEqual("move", 0).Duration(0);
  c->AddTransition("walk", "idle").Equals("move", 0).Duration(0);
  return c;
}

// Plain pointers into the scene that MakeRig loads, so they are usable only while that scene's
// objects live.
struct Rig {
  GameObject* body = nullptr;
  Transform* arm = nullptr;
  Animator* animator = nullptr;
  Counter* counter = nullptr;
};

Rig MakeRig(TestApp& t) {
  Rig r;
  // The builder fills r by reference and has run by the time LoadScene returns, so r is complete
  // when it is returned.
  t.LoadScene("rig", [&](Scene&) {
    r.body = GameObject::Create("GoalKeeper");
    r.arm = GameObject::Create("Arm", r.body->transform())->transform();
    r.animator = r.body->AddComponent<Animator>();
    r.counter = r.body->AddComponent<Counter>();
    r.animator->SetController(Keeper());
  });
  return r;
}

}  // namespace

TEST(Animator, TriggerFiresItsTransitionOnceAndIsUsedUp) {
  TestApp t;
  Rig r = MakeRig(t);
  t.Step();
  EXPECT_TRUE(r.animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));

  r.animator->SetTrigger("Go");
  // A trigger reads as true through GetBool until a transition uses it up; the same read after the
  // step is false.
  EXPECT_TRUE(r.animator->GetBool("Go"));
  t.Step();
  EXPECT_TRUE(r.animator->IsInTransition(0));
  EXPECT_TRUE(r.animator->GetNextAnimatorStateInfo(0).IsName("save"));
  EXPECT_FALSE(r.animator->GetBool("Go"));

  // Longer than the 0.2 second fade, so the transition is over and the save is the current state.
  t.StepSeconds(0.25f);
  EXPECT_FALSE(r.animator->IsInTransition(0));
  EXPECT_TRUE(r.animator->GetCurrentAnimatorStateInfo(0).IsName("save"));
  t.StepSeconds(1.0f);
  // Back in idle by the exit time, and the used trigger does not send it into a second save.
  EXPECT_TRUE(r.animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
  // A further second in idle gives a trigger that had stayed set the chance to start another save,
  // which would also raise the event count to 2.
  t.StepSeconds(1.0f);
  EXPECT_TRUE(r.animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
  EXPECT_EQ(r.counter->goes, 1);  // the save clip's event ran once
}

TEST(Animator, TransitionBlendsThePoseOverItsDuration) {
  TestApp t;
  Rig r = MakeRig(t);
  t.Step();
  r.animator->SetTrigger(Animator::StringToHash("Go"));
  t.Step();
  t.StepSeconds(0.1f);
  // Half of the 0.2 second fade has run, so x is near 0 + (4 - 0) * 0.5 = 2. The tolerance of 0.25
  // stands for 0.0125 seconds of a linear fade.
  EXPECT_NEAR(r.arm->localPosition().x, 4 * 0.5f, 0.25f);
  // 0.25 seconds in all, past the fade, so the save's pose applies in full and x is exactly 4.
  t.StepSeconds(0.15f);
  EXPECT_FLOAT_EQ(r.arm->localPosition().x, 4);
}

TEST(Animator, IntConditionsAndStatesWithOnlyALength) {
  TestApp t;
  Rig r = MakeRig(t);
  // A negative value shows that the condition is "not equal to 0" and not "greater than 0".
  r.animator->SetInteger("move", -1);
  t.Step();
  AnimatorStateInfo walk = r.animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(walk.IsName("walk"));
  EXPECT_FLOAT_EQ(walk.length, 0.5f);
  EXPECT_TRUE(walk.loop);
  t.StepSeconds(0.75f);
  // 0.75 seconds over a length of 0.5 gives 1.5: normalised time keeps counting across loops
  // instead of wrapping to 0.5.
  EXPECT_NEAR(r.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.5f, 0.05f);
  r.animator->SetInteger(Animator::StringToHash("move"), 0);
  t.Step();
  EXPECT_TRUE(r.animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
}

TEST(Animator, PlayJumpsToAStateAtANormalisedTime) {
  TestApp t;
  Rig r = MakeRig(t);
  r.animator->SetTrigger("Go");
  t.Step();
  // Play is called while the fade into the save is running. It drops the transition at once, and
  // the new state can be read without another step.
  r.animator->Play("save", 0, 0.5f);
  EXPECT_FALSE(r.animator->IsInTransition(0));
  AnimatorStateInfo info = r.animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("save"));
  EXPECT_FLOAT_EQ(info.normalizedTime, 0.5f);
  EXPECT_FLOAT_EQ(info.length, 1);
  EXPECT_EQ(info.shortNameHash, Animator::StringToHash("save"));
  // Starting at 0.5 of a one-second clip, 0.6 seconds more reaches 1.1, past the exit time of 1.
  t.StepSeconds(0.6f);
  EXPECT_TRUE(r.animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));

  r.animator->Play("nowhere");
  EXPECT_EQ(Debug::Count("no state 'nowhere'"), 1u);
}

TEST(Animator, SpeedParametersAndControllerSwap) {
  TestApp t;
  Rig r = MakeRig(t);
  r.animator->speed = 2;
  r.animator->SetFloat("direction", 0.8f);
  r.animator->SetBool("Open", true);
  t.StepSeconds(0.25f);
  // 0.25 seconds at speed 2 advance the one-second idle clip by 0.5.
  EXPECT_NEAR(r.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 0.05f);
  EXPECT_FLOAT_EQ(r.animator->GetFloat("direction"), 0.8f);
  EXPECT_TRUE(r.animator->GetBool(Animator::StringToHash("Open")));

  // A new controller, even one with the same parameters, puts them back to their defaults and
  // restarts the state at time 0, before any step.
  r.animator->SetController(Keeper());
  EXPECT_FLOAT_EQ(r.animator->GetFloat("direction"), 0.5f);
  EXPECT_FALSE(r.animator->GetBool("Open"));
  EXPECT_FLOAT_EQ(r.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);

  // Two writes to a parameter that the controller lacks leave a single log line.
  r.animator->SetFloat("height", 1);
  r.animator->SetFloat("height", 2);
  EXPECT_EQ(Debug::Count("parameter 'height' does not exist"), 1u);
}

TEST(Animator, WithoutAControllerEverythingReadsEmpty) {
  TestApp t;
  Rig r = MakeRig(t);
  r.animator->SetController(nullptr);
  // With no controller, setting a trigger and playing a state are ignored silently; the count of 0
  // at the end checks that neither is reported as missing.
  r.animator->SetTrigger("Go");
  r.animator->Play("save");
  t.Step();
  EXPECT_FALSE(r.animator->runtimeAnimatorController());
  EXPECT_FALSE(r.animator->GetCurrentAnimatorStateInfo(0).IsName("save"));
  EXPECT_FALSE(r.animator->IsInTransition(0));
  EXPECT_FALSE(r.animator->GetBool("Go"));
  EXPECT_EQ(Debug::Count("does not exist"), 0u);
}

TEST(Animator, RootMotionDecidesWhoMovesTheObjectItself) {
  TestApp t;
  Rig r = MakeRig(t);
  auto c = std::make_shared<AnimatorController>();
  auto slide = std::make_shared<AnimationClip>("slide", WrapMode::ClampForever);
  // Moves x from 0 to 3 in one second. ClampForever then holds 3, so the extra step after the full
  // second still reads exactly 3.
  slide->SetCurve("", AnimatedProperty::PositionX, AnimationCurve::Linear(0, 0, 1, 3));
  c->AddState("slide", slide);
  r.animator->SetController(c);
  r.body->transform()->SetLocalPosition({-1, 0, 0});
  t.StepSeconds(1.0f);
  // Without applyRootMotion the clip leaves the body's own transform alone, so the position set by
  // hand stays.
  EXPECT_FLOAT_EQ(r.body->transform()->localPosition().x, -1);
  r.animator->applyRootMotion = true;
  t.Step();
  EXPECT_FLOAT_EQ(r.body->transform()->localPosition().x, 3);
}

TEST(Animator, HandGoalsSetOnTheIkPassAreReadBack) {
  TestApp t;
  Rig r = MakeRig(t);
  int moves = 0;
  std::vector<int> ikLayers;
  // The addresses of the locals serve as subscriber keys for the two events.
  r.animator->onAnimatorMove.Subscribe(&moves, [&] { ++moves; });
  r.animator->onAnimatorIK.Subscribe(&ikLayers, [&](int layer) {
    ikLayers.push_back(layer);
    r.animator->SetIKPosition(AvatarIKGoal::LeftHand, {1, 2, 3});
    r.animator->SetIKPositionWeight(AvatarIKGoal::LeftHand, 1.5f);
  });
  // Two frames give two move calls and two IK calls, the latter both for layer 0.
  t.Step(2);
  EXPECT_EQ(moves, 2);
  EXPECT_EQ(ikLayers, (std::vector<int>{0, 0}));
  EXPECT_EQ(r.animator->GetIKPosition(AvatarIKGoal::LeftHand), Vector3(1, 2, 3));
  // The weight of 1.5 set in the callback is clamped to 1, and the untouched right hand stays at
  // 0.
  EXPECT_FLOAT_EQ(r.animator->GetIKPositionWeight(AvatarIKGoal::LeftHand), 1);
  EXPECT_FLOAT_EQ(r.animator->GetIKPositionWeight(AvatarIKGoal::RightHand), 0);

  r.animator->SetEnabled(false);
  t.Step();
  EXPECT_EQ(moves, 2);
}

/*
 * Exercises the animation component: clip timing, wrap modes, events, fades, queued clips and
 * layers. The figure is a body with one arm, and the swing clips turn that arm linearly about x,
 * so the angle read back reveals a clip's time or its weight. Events and float curves reach the
 * receiver through its table of method names. Time advances in frames of the test app, so most
 * angles are compared with a small tolerance.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "tests/support/TestApp.h"

using namespace sv;
using sv::test::TestApp;

namespace {

struct Receiver : Component {
  static constexpr std::string_view kClassName = "Receiver";
  int releases = 0;
  std::vector<int> steps;
  float glow = 0;
  void Release() { ++releases; }
  void Step(int n) { steps.push_back(n); }
  void SetGlow(float v) { glow = v; }
  // Clips name their methods as text, so a method missing from this table cannot be called by an
  // event. The table is static and thus built once.
  const MethodTable& Methods() const override {
    static const MethodTable t = MethodTable::Of<Receiver>()
                                     .Add("Release", &Receiver::Release)
                                     .Add("Step", &Receiver::Step)
                                     .Add("SetGlow", &Receiver::SetGlow);
    return t;
  }
};

// A figure of primitive parts: a body with an arm that clips swing.
struct Figure {
  GameObject* body = nullptr;
  Transform* arm = nullptr;
  Animation* animation = nullptr;
  Receiver* receiver = nullptr;
};

Figure MakeFigure(TestApp& t) {
  Figure f;
  // The objects are created inside the load so that they belong to this scene; the lambda fills f
  // through its reference.
  t.LoadScene("figure", [&](Scene&) {
    f.body = GameObject::Create("Pitcher");
    f.arm = GameObject::Create("Arm", f.body->transform())->transform();
    f.animation = f.body->AddComponent<Animation>();
    f.receiver = f.body->AddComponent<Receiver>();
  });
  return f;
}

// The arm's x angle runs linearly from `from` to `to` degrees over `seconds`.
std::shared_ptr<AnimationClip> Swing(std::string name, float from, float to, float seconds,
                                     WrapMode mode = WrapMode::Once) {
  auto clip = std::make_shared<AnimationClip>(std::move(name), mode);
  // The path "Arm" is relative to the object that carries the animation, and an empty path means
  // that object itself.
  clip->SetCurve("Arm", AnimatedProperty::RotationX, AnimationCurve::Linear(0, from, seconds, to));
  return clip;
}

float ArmAngle(const Figure& f) {
  float x = f.arm->localEulerAngles().x;
  // Angles may read back as 0 to 360, so a swing to -10 would show as 350; this brings it back to
  // -10.
  return x > 180 ? x - 360 : x;
}

}  // namespace

TEST(AnimationEvents, LoopingClipCallsItsEventOncePerPass) {
  TestApp t;
  Figure f = MakeFigure(t);
  auto throwClip = Swing("throw", 0, 90, 1, WrapMode::Loop);
  throwClip->AddEvent(0.5f, "Release");
  f.animation->AddClip(throwClip);
  f.animation->Play("throw");

  // Just short of the event at 0.5; the next 0.1 seconds carry the clip past it.
  t.StepSeconds(0.45f);
  EXPECT_EQ(f.receiver->releases, 0);
  t.StepSeconds(0.1f);
  EXPECT_EQ(f.receiver->releases, 1);
  t.StepSeconds(3.0f);  // three more passes of the loop
  // At 3.55 seconds in all, the event has been passed at 0.5, 1.5, 2.5 and 3.5.
  EXPECT_EQ(f.receiver->releases, 4);
}

TEST(AnimationEvents, EventsCarryTheirArgumentInTimeOrderEvenInOneLongFrame) {
  TestApp t;
  Figure f = MakeFigure(t);
  auto clip = Swing("steps", 0, 10, 1);
  // Added out of order on purpose. The last one sits exactly at the end of the clip and must still
  // be called although the clip stops there.
  clip->AddEvent(0.6f, "Step", 2).AddEvent(0.2f, "Step", 1).AddEvent(1.0f, "Step", 3);
  f.animation->AddClip(clip);
  f.animation->Play("steps");
  t.frameTime = 0.3f;  // within the maximum frame time
  // Four frames of 0.3 reach 1.2 seconds, so the last frame runs past the end of the clip.
  t.Step(4);
  EXPECT_EQ(f.receiver->steps, (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(f.animation->isPlaying());
}

TEST(AnimationEvents, PingPongPassesAnEventTwicePerCycle) {
  TestApp t;
  Figure f = MakeFigure(t);
  auto clip = Swing("wave", 0, 30, 1, WrapMode::PingPong);
  clip->AddEvent(0.25f, "Release");
  f.animation->AddClip(clip);
  f.animation->Play("wave");
  t.StepSeconds(2.0f);  // there (0.25) and back (1.75)
  EXPECT_EQ(f.receiver->releases, 2);
}

TEST(AnimationEvents, UnknownMethodIsLoggedOnceAndSkipped) {
  TestApp t;
  Figure f = MakeFigure(t);
  auto clip = Swing("drop", 0, 10, 0.5f, WrapMode::Loop);
  clip->AddEvent(0.1f, "DropBat").AddEvent(0.2f, "Release");
  f.animation->AddClip(clip);
  f.animation->Play("drop");
  t.StepSeconds(2.0f);
  // Passes of 0.5 seconds reach this event at 0.2, 0.7, 1.2 and 1.7. The unknown method before it
  // must not keep it from being called.
  EXPECT_EQ(f.receiver->releases, 4);
  // The event is met on each pass, but the message is written a single time.
  EXPECT_EQ(Debug::Count("'DropBat'"), 1u);
}

TEST(Animation, CrossFadeMovesTheWeightsFromOneClipToTheOtherOverItsTime) {
  TestApp t;
  Figure f = MakeFigure(t);
  f.animation->AddClip(Swing("idle", 0, 0, 1, WrapMode::Loop));
  f.animation->AddClip(Swing("raise", 80, 80, 1, WrapMode::Loop));
  f.animation->Play("idle");
  t.Step();

  f.animation->CrossFade("raise", 0.5f);
  AnimationState& idle = *(*f.animation)["idle"];
  AnimationState& raise = *(*f.animation)["raise"];
  t.StepSeconds(0.25f);
  // Half of the fade has passed, so both weights are near 0.5 and the arm stands at 0.5 * 0 + 0.5
  // * 80 = 40.
  EXPECT_NEAR(idle.weight, 0.5f, 0.02f);
  EXPECT_NEAR(raise.weight, 0.5f, 0.02f);
  EXPECT_NEAR(ArmAngle(f), 40, 1.5f);

  t.StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(raise.weight, 1);
  // Once its weight is gone the old clip is switched off, so it no longer counts as playing.
  EXPECT_FALSE(idle.enabled);
  EXPECT_TRUE(f.animation->IsPlaying("raise"));
  EXPECT_FALSE(f.animation->IsPlaying("idle"));
  EXPECT_NEAR(ArmAngle(f), 80, 0.01f);
}

TEST(Animation, WrapModesAtTheEndOfTheClip) {
  struct Case {
    WrapMode mode;
    float after;  // seconds played of a one-second swing from 0 to 60 degrees
    float angle;
    bool playing;
  };
  // After 1.25 seconds a loop is at 0.25 of its second pass, which is 15 degrees, while a
  // ping-pong is on its way back at 0.75, which is 45. Once and ClampForever both hold 60, but
  // only the latter still counts as playing.
  for (const Case& c : {Case{WrapMode::Once, 1.5f, 60, false},
                        Case{WrapMode::ClampForever, 1.5f, 60, true},
                        Case{WrapMode::Loop, 1.25f, 15, true},
                        Case{WrapMode::PingPong, 1.25f, 45, true}}) {
    // A new app for each case keeps time and objects apart.
    TestApp t;
    Figure f = MakeFigure(t);
    f.animation->AddClip(Swing("swing", 0, 60, 1, c.mode));
    f.animation->Play("swing");
    t.StepSeconds(c.after);
    SCOPED_TRACE(static_cast<int>(c.mode));
    // The swing covers 60 degrees a second, so 1.5 degrees allow for 0.025 seconds of frame
    // rounding.
    EXPECT_NEAR(ArmAngle(f), c.angle, 1.5f);
    EXPECT_EQ(f.animation->isPlaying(), c.playing);
  }
}

TEST(Animation, StateSpeedNormalisedTimeAndStop) {
  TestApp t;
  Figure f = MakeFigure(t);
  AnimationState& swing = f.animation->AddClip(Swing("swing", 0, 60, 2));
  swing.speed = 2;
  f.animation->Play("swing");
  t.StepSeconds(0.5f);
  // Speed 2 for half a second covers one of the clip's two seconds: half the clip, and 30 of 60
  // degrees.
  EXPECT_NEAR(swing.normalizedTime(), 0.5f, 0.01f);
  EXPECT_NEAR(ArmAngle(f), 30, 1);
  swing.SetNormalizedTime(0.25f);
  // Setting the time does not pose the arm by itself; sampling applies it without letting time
  // pass.
  f.animation->Sample();
  EXPECT_NEAR(ArmAngle(f), 15, 0.5f);
  f.animation->Stop();
  EXPECT_FALSE(f.animation->isPlaying());
  // Stopping also rewinds, so a later Play would begin at the start.
  EXPECT_FLOAT_EQ(swing.time, 0);
}

TEST(Animation, QueuedClipStartsWhenThePlayingOneEnds) {
  TestApp t;
  Figure f = MakeFigure(t);
  f.animation->AddClip(Swing("aim", 0, 20, 0.5f));
  f.animation->AddClip(Swing("fire", 20, 90, 0.5f));
  f.animation->Play("aim");
  f.animation->PlayQueued("fire");
  // "aim" lasts 0.5 seconds: at 0.3 the queued clip still waits, and at 0.6 it has taken over.
  t.StepSeconds(0.3f);
  EXPECT_TRUE(f.animation->IsPlaying("aim"));
  EXPECT_FALSE(f.animation->IsPlaying("fire"));
  t.StepSeconds(0.3f);
  EXPECT_FALSE(f.animation->IsPlaying("aim"));
  EXPECT_TRUE(f.animation->IsPlaying("fire"));
  t.StepSeconds(0.6f);
  EXPECT_FALSE(f.animation->isPlaying());
  // A clip that has run out leaves the arm in its last pose.
  EXPECT_NEAR(ArmAngle(f), 90, 0.01f);
}

TEST(Animation, ClipsOfOneLayerBlendByWeightAndAHigherLayerWins) {
  TestApp t;
  Figure f = MakeFigure(t);
  f.animation->AddClip(Swing("low", 20, 20, 1, WrapMode::Loop));
  f.animation->AddClip(Swing("high", 60, 60, 1, WrapMode::Loop));
  // A fade time of 0 sets the weight at once.
  f.animation->Blend("low", 1, 0);
  f.animation->Blend("high", 1, 0);
  t.Step();
  // Two full weights in one layer are shared out evenly: (20 + 60) / 2 = 40.
  EXPECT_NEAR(ArmAngle(f), 40, 0.01f);

  (*f.animation)["high"]->layer = 1;
  (*f.animation)["high"]->weight = 0.25f;
  t.Step();
  // The higher layer takes its 0.25 first and the lower one gets the 0.75 that is left: 15 + 15 =
  // 30.
  EXPECT_NEAR(ArmAngle(f), 0.25f * 60 + 0.75f * 20, 0.01f);
}

TEST(Animation, PartialWeightBlendsWithTheRestPoseAndFloatCurvesCallTheirMethod) {
  TestApp t;
  Figure f = MakeFigure(t);
  // This becomes the rest pose, which fills the half that the clip's weight leaves open: 0.5 * 10
  // + 0.5 * 50 = 30.
  f.arm->SetLocalEulerAngles({10, 0, 0});
  auto clip = Swing("nod", 50, 50, 1, WrapMode::Loop);
  clip->SetFloatCurve("", "SetGlow", AnimationCurve::Linear(0, 0, 1, 1));
  clip->SetPositionKeys("", {{0, {0, 0, 0}}, {1, {0, 2, 0}}});
  f.animation->AddClip(clip);
  f.animation->Blend("nod", 0.5f, 0);
  t.StepSeconds(0.5f);
  EXPECT_NEAR(ArmAngle(f), 30, 0.01f);
  // The method gets the curve's plain value at 0.5 seconds; scaled by the weight it would be 0.25.
  EXPECT_NEAR(f.receiver->glow, 0.5f, 0.02f);
  // The keys give a height of 1 at half time, and the weight of 0.5 blends that with a rest height
  // of 0.
  EXPECT_NEAR(f.body->transform()->localPosition().y, 0.5f, 0.05f);
}

TEST(Animation, UnknownClipAndMissingChildAreLoggedOnce) {
  TestApp t;
  Figure f = MakeFigure(t);
  EXPECT_FALSE(f.animation->Play("dive"));
  f.animation->CrossFade("dive");
  // Both calls name the same missing clip, yet one message is enough.
  EXPECT_EQ(Debug::Count("no clip 'dive'"), 1u);

  auto clip = std::make_shared<AnimationClip>("wave", WrapMode::Loop);
  clip->SetCurve("Hand", AnimatedProperty::ScaleX, AnimationCurve::Linear(0, 1, 1, 2));
  f.animation->AddClip(clip);
  f.animation->Play("wave");
  // The missing child would be met on ten frames, so a single message shows that it is remembered.
  t.Step(10);
  EXPECT_EQ(Debug::Count("no child 'Hand'"), 1u);
}

TEST(Animation, DefaultClipPlaysWhenEnabledAndNothingRunsWhileDisabled) {
  TestApp t;
  Figure f = MakeFigure(t);
  f.animation->AddClip(Swing("spin", 0, 90, 1));
  f.animation->defaultClip = "spin";
  // Switching the body off and on again enables the component after the default clip has been set,
  // which is what starts it.
  f.body->SetActive(false);
  f.body->SetActive(true);
  EXPECT_TRUE(f.animation->IsPlaying("spin"));
  t.StepSeconds(0.5f);
  const float angle = ArmAngle(f);
  f.animation->SetEnabled(false);
  t.StepSeconds(0.3f);
  // While disabled the clip's time stands still; running on for 0.3 seconds would have added 27
  // degrees.
  EXPECT_FLOAT_EQ(ArmAngle(f), angle);
}

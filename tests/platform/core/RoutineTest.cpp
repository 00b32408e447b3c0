/*
 * Tests coroutines and delayed calls by stepping frames by hand and reading what the Timed
 * component left in log and ticks. Each test case builds a fresh Fixture, whose scene holds one
 * Timed, then starts a routine or an Invoke and steps the app. StepSeconds takes unscaled seconds,
 * so under a time scale of 0.5 a wait of 0.5 needs a full second of stepping.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/time/Time.h"
#include "platform/log/Debug.h"
#include "tests/support/TestApp.h"

using namespace sv;
using sv::test::TestApp;

namespace {

struct Timed : Component {
  static constexpr std::string_view kClassName = "Timed";
  std::vector<std::string> log;
  int ticks = 0;
  Routine Wait(float seconds, std::string tag) {
    co_await WaitForSeconds(seconds);
    log.push_back(tag + "@" + std::to_string(Time::frameCount()));
  }
  Routine WaitReal(float seconds) {
    co_await WaitForSecondsRealtime(seconds);
    log.push_back("real");
  }
  Routine Outer() {
    co_await Wait(0.1f, "inner");
    log.push_back("outer");
  }
  Routine Forever() {
    for (;;) {
      ++ticks;
      co_await NextFrame();
    }
  }
  Routine StopsItself() {
    log.push_back("before");
    // Stops the routine that is running right now: it still runs on to its next co_await, but is
    // not resumed from there.
    StopAllCoroutines();
    co_await NextFrame();
    log.push_back("never");
  }
  void Tick() { ++ticks; }
  // Invoke finds its target by string, so a method has to be listed here to be callable by name.
  const MethodTable& Methods() const override {
    static const MethodTable table = MethodTable::Of<Timed>().Add("Tick", &Timed::Tick);
    return table;
  }
};

struct Fixture {
  TestApp t;
  Timed* timed = nullptr;
  Fixture() {
    // The builder has run by the time LoadScene returns, so tests can use timed straight after
    // construction.
    t.LoadScene("s", [this](Scene&) { timed = GameObject::Create("timed")->AddComponent<Timed>(); });
  }
};

}  // namespace

TEST(Routines, ScaledWaitsFollowTheTimeScale) {
  struct Case {
    float scale;
    float wait;
    float stepFor;
    bool done;
  };
  // Scaled time decides: at scale 0.5 a step of 0.9 gives 0.45, short of the 0.5 wait, while 1.02
  // gives 0.51 and ends it. At scale 0 no amount of stepping does.
  const Case cases[] = {{1, 0.5f, 0.52f, true}, {1, 0.5f, 0.45f, false}, {0.5f, 0.5f, 0.9f, false},
                        {0.5f, 0.5f, 1.02f, true}, {0, 0.5f, 5, false}};
  for (const Case& c : cases) {
    Fixture f;
    Time::SetTimeScale(c.scale);
    f.timed->StartCoroutine(f.timed->Wait(c.wait, "w"));
    f.t.StepSeconds(c.stepFor);
    EXPECT_EQ(!f.timed->log.empty(), c.done) << "scale " << c.scale << " step " << c.stepFor;
  }
}

TEST(Routines, RealtimeWaitRunsUnderTimeScaleZero) {
  Fixture f;
  Time::SetTimeScale(0);
  f.timed->StartCoroutine(f.timed->WaitReal(0.2f));
  f.t.StepSeconds(0.25f);
  EXPECT_EQ(f.timed->log, std::vector<std::string>{"real"});
}

TEST(Routines, StartRunsToTheFirstWaitAndNextFrameResumesOncePerFrame) {
  Fixture f;
  f.timed->StartCoroutine(f.timed->Forever());
  // The first tick comes from StartCoroutine itself, before a frame has passed; the three steps
  // then add one each.
  EXPECT_EQ(f.timed->ticks, 1);
  f.t.Step(3);
  EXPECT_EQ(f.timed->ticks, 4);
}

TEST(Routines, NestedRoutineIsAwaited) {
  Fixture f;
  f.timed->StartCoroutine(f.timed->Outer());
  f.t.StepSeconds(0.2f);
  ASSERT_EQ(f.timed->log.size(), 2u);
  EXPECT_EQ(f.timed->log[1], "outer");
}

TEST(Routines, StopOnDeactivationAndDestroyAndFromInsideTheRoutine) {
  Fixture f;
  f.timed->StartCoroutine(f.timed->Forever());
  f.timed->gameObject()->SetActive(false);
  f.timed->gameObject()->SetActive(true);
  // Read after the object is active again: reactivating must not revive a routine that
  // deactivation stopped.
  const int ticks = f.timed->ticks;
  f.t.Step(3);
  EXPECT_EQ(f.timed->ticks, ticks);

  f.timed->StartCoroutine(f.timed->StopsItself());
  f.t.Step(2);
  EXPECT_EQ(f.timed->log, std::vector<std::string>{"before"});

  f.timed->StartCoroutine(f.timed->Forever());
  Ref<Timed> ref = f.timed;
  Object::Destroy(f.timed->gameObject());
  f.t.Step(3);
  EXPECT_FALSE(ref);
  EXPECT_EQ(f.t.app().scheduler().RoutineCount(), 0u);
}

TEST(Routines, CannotStartOnAnInactiveObject) {
  Fixture f;
  f.timed->gameObject()->SetActive(false);
  EXPECT_FALSE(f.timed->StartCoroutine(f.timed->Forever()));
  EXPECT_TRUE(Debug::Contains("is inactive"));
}

TEST(DelayedCalls, InvokeAndRepeatFollowScaledTimeAndCancel) {
  Fixture f;
  Time::SetTimeScale(0.5f);
  f.timed->Invoke("Tick", 0.5f);
  EXPECT_TRUE(f.timed->IsInvoking("Tick"));
  f.t.StepSeconds(0.9f);
  EXPECT_EQ(f.timed->ticks, 0);
  // Now 1.05 unscaled seconds in all, or 0.525 scaled, which passes the 0.5 delay; the 0.9 before
  // gave only 0.45.
  f.t.StepSeconds(0.15f);
  EXPECT_EQ(f.timed->ticks, 1);
  EXPECT_FALSE(f.timed->IsInvoking());

  Time::SetTimeScale(1);
  f.timed->InvokeRepeating("Tick", 0, 0.25f);
  f.t.StepSeconds(1.01f);
  // The earlier single call plus five repeats, due at 0, 0.25, 0.5, 0.75 and 1.0 seconds; the
  // extra 0.01 in the step lets the last one in.
  EXPECT_EQ(f.timed->ticks, 1 + 5);
  f.timed->CancelInvoke("Tick");
  f.t.StepSeconds(1);
  EXPECT_EQ(f.timed->ticks, 6);

  Time::SetTimeScale(0);
  f.timed->Invoke("Tick", 0.1f);
  f.t.StepSeconds(2);
  EXPECT_EQ(f.timed->ticks, 6);
}

TEST(DelayedCalls, UnknownNameIsLoggedOnceAndDroppedWithTheObject) {
  Fixture f;
  f.timed->Invoke("Nope", 0);
  f.timed->Invoke("Nope", 0);
  // Two failed calls leave one log entry, so a bad name used repeatedly does not flood the log.
  EXPECT_EQ(Debug::Count("Timed.Nope does not exist"), 1u);
  f.timed->Invoke("Tick", 0.5f);
  Object::Destroy(f.timed->gameObject());
  f.t.StepSeconds(1);
  EXPECT_FALSE(f.t.app().scheduler().IsInvoking(f.timed));
}

/*
 * Drives the state machine component frame by frame and checks in which order its states run and
 * when its delayed items fire. The fixture loads a scene whose component has none of the match's
 * services, steps it once and then adds three recording states. These write into one list owned by
 * the fixture, which shows the order within a frame, while stepping by simulated seconds shows
 * when the countdown ends.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "baseball/match/GameControl.h"
#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "platform/time/Time.h"
#include "tests/support/TestApp.h"

namespace baseball {
namespace {

// A state that writes "<name>.Reason" and "<name>.Act" each frame and can request a transition
// from its Reason once.
class StepState : public FSMState {
 public:
  // Keeps a reference to the caller's list, which must stay alive while the state can still run.
  // States that share one list leave their entries in running order.
  StepState(StateID id, std::string name, std::vector<std::string>& steps)
      : FSMState(id), name_(std::move(name)), steps_(steps) {}

  std::function<void()> onReason;

  void Reason() override {
    steps_.push_back(name_ + ".Reason");
    // Emptied before it is called, so the request is made once, and a callback that sets onReason
    // again does not have its new value wiped afterwards.
    if (onReason) std::exchange(onReason, nullptr)();
  }
  void Act() override { steps_.push_back(name_ + ".Act"); }
  std::string_view ClassName() const override { return name_; }

 private:
  std::string name_;
  std::vector<std::string>& steps_;
};

// The machine component on its own scene, with three plain states A -T1-> B -T2-> C in place
// of the match's, so that its frame step and pending items show by themselves.
class GameControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app = std::make_unique<sv::test::TestApp>();
    app->LoadScene("control", [this](sv::Scene&) {
      control = sv::GameObject::Create("GameControl")->AddComponent<GameControl>();
    });
    // Stepped before the states are added: the component starts here without services, which
    // writes the log line the first test looks for.
    app->Step();
    // The first state added becomes the current one: no transition is requested in this method,
    // yet the tests find the machine in A.
    a = Add(StateID::ReadyState, "A");
    b = Add(StateID::ThrowBallState, "B");
    Add(StateID::BallInTheAirState, "C");
    a->AddTransition(Transition::ThrowBall, StateID::ThrowBallState);
    // Only B leads on to C, so a BallInAir left pending after a move to B would show up as C.
    b->AddTransition(Transition::BallInAir, StateID::BallInTheAirState);
    steps.clear();
  }

  // The returned pointer does not own the state. It stays valid because the machine holds the
  // shared pointer, so it must not be used after the scene is gone.
  StepState* Add(StateID id, const std::string& name) {
    auto state = std::make_shared<StepState>(id, name, steps);
    control->fsm.AddState(state);
    return state.get();
  }
  // Needs a machine that has a current state; the test of a match that did not start therefore
  // asks CurrentState() itself and compares with null.
  std::string_view Current() const { return control->fsm.CurrentState()->ClassName(); }

  std::unique_ptr<sv::test::TestApp> app;
  GameControl* control = nullptr;
  StepState* a = nullptr;
  StepState* b = nullptr;
  std::vector<std::string> steps;
};

TEST_F(GameControlTest, AMatchWithoutItsServicesIsLoggedAndDoesNotStart) {
  EXPECT_TRUE(
      sv::Debug::Contains("GameControl: the match has no at-bat driver; it does not start"));
  // A second component outside any scene, with an empty context: building its machine must leave
  // it without a current state.
  GameControl fresh;
  fresh.MakeFSM();
  EXPECT_EQ(fresh.fsm.CurrentState(), nullptr);
}

TEST_F(GameControlTest, ReasonThenActOfTheStateCurrentAfterReason) {
  app->Step();
  // In the second frame A's Reason asks for the move, so that frame reads "A.Reason", "B.Act": the
  // machine looks up its current state again between the two calls. B's own Reason first runs in
  // the third frame.
  a->onReason = [this] { control->SetTransition(Transition::ThrowBall); };
  app->Step();
  app->Step();
  EXPECT_EQ(steps, (std::vector<std::string>{"A.Reason", "A.Act", "A.Reason", "B.Act", "B.Reason",
                                             "B.Act"}));
}

TEST_F(GameControlTest, ADelayedTransitionFiresOnceItsTimeHasRunOut) {
  control->SetTransition(0.5f, Transition::ThrowBall);
  app->StepSeconds(0.45f);
  EXPECT_EQ(Current(), "A");
  // Brings the total to 0.55 seconds, past the delay of 0.5; after the first 0.45 the item still
  // had to be pending.
  app->StepSeconds(0.1f);
  EXPECT_EQ(Current(), "B");
  // With nothing pending, the stored transition is NullTransition and the countdown stands at -1.
  EXPECT_EQ(control->delayTransition, Transition::NullTransition);
  EXPECT_FLOAT_EQ(control->fTime, -1);
}

// The pending item: one countdown shared by a delayed transition and a delayed callback; the
// transition wins when both are stored, and an immediate transition cancels both.
TEST_F(GameControlTest, PendingItemTable) {
  struct Case {
    const char* name;
    std::function<void(GameControl&, int&)> pend;
    float seconds;           // stepped after pending
    std::string_view state;  // where the machine is then
    int callbacks;           // how often the callback ran
  };
  const std::vector<Case> cases = {
      {"transition then callback: the transition fires on the callback's time",
       [](GameControl& c, int& n) {
         // The second call overwrites the countdown of 3 with 1 but keeps the stored transition.
         // At 1.1 seconds both are due, the transition goes first and the callback is dropped.
         c.SetTransition(3, Transition::ThrowBall);
         c.SetTransition(1, [&n] { ++n; });
       },
       1.1f, "B", 0},
      {"callback then transition: the transition fires on its own time",
       [](GameControl& c, int& n) {
         // The countdown goes from 1 to 3, so at 2.9 seconds nothing has fired, not even the
         // callback that asked for 1.
         c.SetTransition(1, [&n] { ++n; });
         c.SetTransition(3, Transition::ThrowBall);
       },
       2.9f, "A", 0},
      {"callback then transition, after the transition's time",
       [](GameControl& c, int& n) {
         c.SetTransition(1, [&n] { ++n; });
         c.SetTransition(3, Transition::ThrowBall);
       },
       3.1f, "B", 0},
      {"callback alone fires once",
       [](GameControl& c, int& n) { c.SetTransition(1, [&n] { ++n; }); }, 4, "A", 1},
      {"a second callback replaces the first and restarts the countdown",
       [](GameControl& c, int& n) {
         // Adds 10 so that a wrong run can be told apart: 1 means just the second callback ran, 11
         // would mean both did.
         c.SetTransition(1, [&n] { n += 10; });
         c.SetTransition(2, [&n] { ++n; });
       },
       4, "A", 1},
      {"an immediate transition cancels a pending one",
       [](GameControl& c, int&) {
         // BallInAir leads from B to C, so still being in B after 2 seconds shows that the pending
         // item was dropped.
         c.SetTransition(1, Transition::BallInAir);
         c.SetTransition(Transition::ThrowBall);
       },
       2, "B", 0},
      {"an immediate transition cancels a pending callback",
       [](GameControl& c, int& n) {
         c.SetTransition(1, [&n] { ++n; });
         c.SetTransition(Transition::ThrowBall);
       },
       2, "B", 0},
      {"Reset cancels both",
       [](GameControl& c, int& n) {
         c.SetTransition(1, Transition::ThrowBall);
         c.SetTransition(1, [&n] { ++n; });
         c.Reset();
       },
       2, "A", 0},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    // Destroys the old application first; the assignment in SetUp alone would build the new one
    // while the old one still existed. SetUp then points control, a and b at the new scene.
    app.reset();
    SetUp();
    int callbacks = 0;
    row.pend(*control, callbacks);
    app->StepSeconds(row.seconds);
    EXPECT_EQ(Current(), row.state);
    EXPECT_EQ(callbacks, row.callbacks);
  }
}

TEST_F(GameControlTest, ACallbackMaySetTheNextOne) {
  int runs = 0;
  std::function<void()> again = [&] {
    // Runs at about 0.5, 1 and 1.5 seconds. The machine must let go of the finished callback
    // before calling it, or the one set here would be lost.
    if (++runs < 3) control->SetTransition(0.5f, again);
  };
  control->SetTransition(0.5f, again);
  // Long enough for about six runs at this delay, so a callback that kept repeating would be
  // noticed.
  app->StepSeconds(3);
  EXPECT_EQ(runs, 3);
}

TEST_F(GameControlTest, TheDelayCountsScaledTime) {
  control->SetTransition(1, Transition::ThrowBall);
  sv::Time::SetTimeScale(0.25f);
  app->StepSeconds(2);
  EXPECT_EQ(Current(), "A");
  // At a quarter of normal speed the first 2 seconds count as 0.5; with these 2.1 the sum is 4.1 *
  // 0.25 = 1.025, just past the delay of 1.
  app->StepSeconds(2.1f);
  EXPECT_EQ(Current(), "B");
  // The scale is static and does not belong to this fixture, so it is put back for the tests that
  // follow.
  sv::Time::SetTimeScale(1);
}

}  // namespace
}  // namespace baseball

/*
 * Exercises the state machine with small states that record their own entering and leaving, apart
 * from any match. A test adds states, the first of which becomes current, links them with
 * AddTransition and calls PerformTransition, then compares the journal with the expected order of
 * steps. Refusals are read from the error lines in the debug log, together with the state that
 * stays current. The journal also takes its numbers from that log, so the log is emptied before
 * every test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "baseball/match/FSMSystem.h"
#include "platform/log/Debug.h"

namespace baseball {
namespace {

// Each line a state writes carries the number of "Now state is: " lines logged before it, so
// the order of steps and log lines shows in one list.
struct Journal {
  std::vector<std::string> lines;
  // The number is read at the moment of writing: "leave A @0" means no change had been logged yet,
  // "enter B @1" that one had.
  void Write(const std::string& what) {
    lines.push_back(what + " @" + std::to_string(sv::Debug::Count("Now state is: ")));
  }
};

// A state that records its steps and does nothing per frame. The two lines around onEnter show
// what happens while the state is still being entered. It holds the journal by reference, so the
// journal must outlive it.
class JournalState : public FSMState {
 public:
  JournalState(StateID id, std::string name, Journal& journal)
      : FSMState(id), name_(std::move(name)), journal_(journal) {}

  // May be left empty; a test sets it to start another transition from inside the entering step.
  std::function<void()> onEnter;

  void DoBeforeEntering() override {
    journal_.Write("enter " + name_);
    if (onEnter) onEnter();
    journal_.Write("entered " + name_);
  }
  void DoBeforeLeaving() override { journal_.Write("leave " + name_); }
  void Reason() override {}
  void Act() override {}
  // The view points into name_, so it holds good only while the state exists.
  std::string_view ClassName() const override { return name_; }

 private:
  std::string name_;
  Journal& journal_;
};

class FSMSystemTest : public ::testing::Test {
 protected:
  // The log is shared by the whole process, so lines left by an earlier test would raise the
  // numbers after the @.
  void SetUp() override { sv::Debug::ClearLines(); }

  // The local pointer ends with the call, so the returned reference is good only as long as the
  // machine keeps the state; one to a refused duplicate must not be used.
  JournalState& Add(StateID id, const std::string& name) {
    auto state = std::make_shared<JournalState>(id, name, journal);
    fsm.AddState(state);
    return *state;
  }
  // Wants an Error line whose whole text is equal, so wording and spacing both count; a longer
  // line that contains the text does not pass.
  static bool LoggedError(const std::string& text) {
    for (const sv::LogLine& line : sv::Debug::Lines()) {
      if (line.level == sv::LogLevel::Error && line.text == text) return true;
    }
    return false;
  }

  // Declared before the machine so that it is destroyed after it, and states held there do not
  // outlast the journal they write to.
  Journal journal;
  FSMSystem fsm;
};

TEST_F(FSMSystemTest, TheFirstStateIsCurrentWithoutItsEnteringStep) {
  Add(StateID::ReadyState, "ReadyState");
  Add(StateID::ThrowBallState, "ThrowBallState");
  EXPECT_EQ(fsm.CurrentStateID(), StateID::ReadyState);
  EXPECT_EQ(fsm.CurrentState()->ClassName(), "ReadyState");
  // Becoming current through the first Add does not run DoBeforeEntering, as the empty journal
  // shows.
  EXPECT_TRUE(journal.lines.empty());
}

TEST_F(FSMSystemTest, ATransitionLeavesLogsTheClassNameThenEnters) {
  JournalState& ready = Add(StateID::ReadyState, "ReadyState");
  Add(StateID::HitLand, "HitLandState");
  ready.AddTransition(Transition::HitLand, StateID::HitLand);

  fsm.PerformTransition(Transition::HitLand);

  // The number goes from 0 to 1 between leaving and entering, which places the log line between
  // the two steps.
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"leave ReadyState @0", "enter HitLandState @1",
                                                     "entered HitLandState @1"}));
  EXPECT_TRUE(sv::Debug::Contains("Now state is: HitLandState"));
  EXPECT_EQ(fsm.CurrentStateID(), StateID::HitLand);
}

TEST_F(FSMSystemTest, AnEnteringStepMayTransitionAgainAndItsRestRunsAfterwards) {
  JournalState& a = Add(StateID::ReadyState, "A");
  JournalState& b = Add(StateID::HitLand, "B");
  Add(StateID::FinishState, "C");
  a.AddTransition(Transition::HitLand, StateID::HitLand);
  b.AddTransition(Transition::ProcessFinish, StateID::FinishState);
  b.onEnter = [this] { fsm.PerformTransition(Transition::ProcessFinish); };

  fsm.PerformTransition(Transition::HitLand);

  // B starts the move to C from inside its own entering step, so C is fully entered before B's
  // step is finished, and "entered B @2" comes last. The current state must still be C, which
  // would fail if the outer transition set it again after B's step returned.
  EXPECT_EQ(journal.lines,
            (std::vector<std::string>{"leave A @0", "enter B @1", "leave B @1", "enter C @2",
                                      "entered C @2", "entered B @2"}));
  EXPECT_EQ(fsm.CurrentStateID(), StateID::FinishState);
}

TEST_F(FSMSystemTest, RefusedTransitionsAreLoggedAndChangeNothing) {
  Add(StateID::ReadyState, "ReadyState");
  Add(StateID::HitInAirState, "HitInAirState");

  fsm.PerformTransition(Transition::NullTransition);
  fsm.PerformTransition(Transition::HitBall);

  EXPECT_TRUE(LoggedError("FSM ERROR: NullTransition is not allowed for a real transition"));
  EXPECT_TRUE(LoggedError(
      "FSM ERROR: State ReadyState does not have a target state  for transition HitBall"));
  EXPECT_EQ(fsm.CurrentStateID(), StateID::ReadyState);
  // Neither refusal may reach DoBeforeLeaving: the checks come before the current state is
  // touched.
  EXPECT_TRUE(journal.lines.empty());
}

TEST_F(FSMSystemTest, TheTransitionTableRefusesNullsAndASecondTarget) {
  JournalState& ready = Add(StateID::ReadyState, "ReadyState");
  ready.AddTransition(Transition::ThrowBall, StateID::ThrowBallState);

  // Three refused additions and two refused deletions follow; after them the first target given
  // for ThrowBall must still hold.
  ready.AddTransition(Transition::NullTransition, StateID::ThrowBallState);
  ready.AddTransition(Transition::BatterInfo, StateID::NullStateID);
  ready.AddTransition(Transition::ThrowBall, StateID::ShowBatterInfo);
  ready.DeleteTransition(Transition::NullTransition);
  ready.DeleteTransition(Transition::PickOff);

  EXPECT_TRUE(LoggedError("FSMState ERROR: NullTransition is not allowed for a real transition"));
  EXPECT_TRUE(LoggedError("FSMState ERROR: NullStateID is not allowed for a real ID"));
  EXPECT_TRUE(
      LoggedError("FSMState ERROR: State ReadyState already has transition "
                  "ThrowBallImpossible to assign to another state"));
  EXPECT_TRUE(LoggedError("FSMState ERROR: NullTransition is not allowed"));
  EXPECT_TRUE(
      LoggedError("FSMState ERROR: Transition PickOff passed to ReadyState was not on "
                  "the state's transition list"));
  EXPECT_EQ(ready.GetOutputState(Transition::ThrowBall), StateID::ThrowBallState);
  // NullStateID is also the answer for a transition with no entry, as the check after the last
  // deletion shows.
  EXPECT_EQ(ready.GetOutputState(Transition::BatterInfo), StateID::NullStateID);

  ready.DeleteTransition(Transition::ThrowBall);
  EXPECT_EQ(ready.GetOutputState(Transition::ThrowBall), StateID::NullStateID);
}

TEST_F(FSMSystemTest, TheStateListRefusesNullsAndDuplicatesAndUnknownDeletes) {
  Add(StateID::ReadyState, "ReadyState");
  Add(StateID::PostPitch, "PostPitchState");
  // Duplicates are told by ID: a different name does not let a second PostPitch in, and the lookup
  // below still finds the first.
  Add(StateID::PostPitch, "SecondPostPitch");
  fsm.AddState(nullptr);
  fsm.DeleteState(StateID::NullStateID);
  fsm.DeleteState(StateID::PickOff);

  EXPECT_TRUE(LoggedError(
      "FSM ERROR: Impossible to add state PostPitch because state has already been added"));
  EXPECT_TRUE(LoggedError("FSM ERROR: Null reference is not allowed"));
  EXPECT_TRUE(LoggedError("FSM ERROR: NullStateID is not allowed for a real state"));
  EXPECT_TRUE(LoggedError(
      "FSM ERROR: Impossible to delete state PickOff. It was not on the list of states"));
  EXPECT_EQ(fsm.Find(StateID::PostPitch)->ClassName(), "PostPitchState");

  fsm.DeleteState(StateID::PostPitch);
  EXPECT_EQ(fsm.Find(StateID::PostPitch), nullptr);
}

// A transition whose target state was deleted leaves the machine whole where it was, rather
// than naming a state it no longer runs.
TEST_F(FSMSystemTest, ATransitionToADeletedStateKeepsTheCurrentOne) {
  JournalState& ready = Add(StateID::ReadyState, "ReadyState");
  Add(StateID::ThrowBallState, "ThrowBallState");
  ready.AddTransition(Transition::ThrowBall, StateID::ThrowBallState);
  // The entry in the transition table outlives its target, so the missing state comes to light
  // when the transition is performed. That has to happen before the leaving step, or the journal
  // would hold a line for ReadyState.
  fsm.DeleteState(StateID::ThrowBallState);

  fsm.PerformTransition(Transition::ThrowBall);

  EXPECT_EQ(fsm.CurrentStateID(), StateID::ReadyState);
  EXPECT_TRUE(LoggedError("FSM ERROR: State ThrowBallState is not on the list of states"));
  EXPECT_TRUE(journal.lines.empty());
}

// The current state deleted from the list still runs until a transition leaves it.
TEST_F(FSMSystemTest, ADeletedCurrentStateStaysUsableUntilLeft) {
  JournalState& ready = Add(StateID::ReadyState, "ReadyState");
  Add(StateID::ThrowBallState, "ThrowBallState");
  ready.AddTransition(Transition::ThrowBall, StateID::ThrowBallState);
  // The state leaves the list while it is current. Its transition table and its leaving step still
  // serve the transition below, as "leave ReadyState @0" shows.
  fsm.DeleteState(StateID::ReadyState);

  fsm.PerformTransition(Transition::ThrowBall);

  EXPECT_EQ(journal.lines,
            (std::vector<std::string>{"leave ReadyState @0", "enter ThrowBallState @1",
                                      "entered ThrowBallState @1"}));
}

}  // namespace
}  // namespace baseball

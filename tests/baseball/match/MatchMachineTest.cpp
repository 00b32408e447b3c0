/*
 * Checks the match's state machine as a graph, apart from what its states do. The table kMachine
 * holds the expected class name and outgoing transitions for each state, and the first test
 * compares the built machine with it. The others drive the machine by hand through SetTransition,
 * or let frames run, and read back the state name and the debug log. The machine is built during
 * the first app->Step(), so each test steps once before looking at it, and anything that changes
 * how states are made must be set before that step.
 */
#include <map>
#include <utility>
#include <vector>

#include "MatchFixture.h"

namespace baseball::testing {
namespace {

using S = StateID;
using T = Transition;

// The machine as a match uses it: every state with its class name, and every way out of it.
const std::map<S, std::pair<std::string_view, std::vector<std::pair<T, S>>>> kMachine = {
    {S::ReadyState,
     {"ReadyState",
      {{T::BatterInfo, S::ShowBatterInfo},
       {T::ThrowBall, S::ThrowBallState},
       {T::PitherInfo, S::ShowPitcherInfo}}}},
    {S::ShowPitcherInfo,
     {"ShowPitcherInfoState",
      {{T::ThrowBall, S::ThrowBallState},
       {T::ShowChange, S::ShowChange},
       {T::BallInAir, S::BallInTheAirState}}}},
    {S::ShowBatterInfo,
     {"ShowBatterInfoState", {{T::ThrowBall, S::ThrowBallState}, {T::ShowChange, S::ShowChange}}}},
    {S::ShowChange,
     {"ShowChangeState", {{T::ThrowBall, S::ThrowBallState}, {T::Restart, S::ReadyState}}}},
    {S::ThrowBallState, {"ThrowBallState", {{T::BallInAir, S::BallInTheAirState}}}},
    {S::BallInTheAirState,
     {"BallInTheAirState",
      {{T::HitBall, S::HitInAirState},
       {T::HitLose, S::PostPitch},
       {T::HitByPitch, S::HitByPitch}}}},
    {S::HitByPitch, {"HitByPitchState", {{T::ProcessFinish, S::FinishState}}}},
    {S::PostPitch,
     {"PostPitchState",
      {{T::ProcessFinish, S::FinishState},
       {T::Stealing, S::Stealing},
       {T::WildPitch, S::WildPitch},
       {T::PickOff, S::PickOff}}}},
    {S::WildPitch, {"WildPitchState", {{T::ProcessFinish, S::FinishState}}}},
    {S::Stealing, {"StealingState", {{T::ProcessFinish, S::FinishState}}}},
    {S::PickOff, {"PickOffState", {{T::ProcessFinish, S::FinishState}}}},
    {S::HitInAirState,
     {"HitInAirState",
      {{T::CaughtOnFly, S::CaughtOnFlyState},
       {T::ErrorBall, S::ErrorBall},
       {T::HitLand, S::HitLand}}}},
    {S::ErrorBall, {"ErrorBallState", {{T::ProcessFinish, S::FinishState}}}},
    {S::CaughtOnFlyState, {"CaughtOnFlyState", {{T::ProcessFinish, S::FinishState}}}},
    {S::HitLand,
     {"HitLandState",
      {{T::ProcessFinish, S::FinishState},
       {T::HitInfield, S::FieldedInfield},
       {T::HitOutfield, S::FieldedOutfield},
       {T::ErrorBall, S::ErrorBall}}}},
    {S::FieldedInfield,
     {"FieldedInfieldState",
      {{T::ProcessFinish, S::FinishState}, {T::HitInfield, S::BaseWithBall}}}},
    {S::BaseWithBall,
     {"BaseWithBallState",
      {{T::WatingInfield, S::WatingField}, {T::ProcessFinish, S::FinishState}}}},
    {S::WatingField,
     {"WatingFieldState", {{T::HitInfield, S::BaseWithBall}, {T::ProcessFinish, S::FinishState}}}},
    {S::FieldedOutfield, {"FieldedOutfieldState", {{T::ProcessFinish, S::FinishState}}}},
    {S::GoExtraBase,
     {"GoExtraBaseState",
      {{T::ProcessFinish, S::FinishState},
       {T::Restart, S::ReadyState},
       {T::EndOfGame, S::ShowEndOfGame}}}},
    {S::FinishState,
     {"FinishState",
      {{T::GoExtraBase, S::GoExtraBase},
       {T::Restart, S::ReadyState},
       {T::EndOfInning, S::ShowEndOfInning},
       {T::EndOfGame, S::ShowEndOfGame},
       {T::EndOfTutorials, S::ShowEndOfTutorials}}}},
    {S::ShowEndOfInning, {"ShowEndOfInningState", {{T::Restart, S::ReadyState}}}},
    {S::ShowEndOfGame, {"ShowEndOfGameState", {}}},
    {S::ShowEndOfTutorials, {"ShowEndOfTutorialsState", {}}},
};

using MatchMachineTest = MatchTest;

// Checks both directions of the table: a listed transition must give its target, and an unlisted
// one must give NullStateID. A transition added to a state without a matching row in kMachine
// therefore fails here too.
TEST_F(MatchMachineTest, EveryStateIsMadeWithItsClassNameAndOnlyItsTransitions) {
  StartMatch({.playStates = true});
  app->Step();
  const FSMSystem& fsm = control->fsm;
  // This id has no row in kMachine, and the machine is expected to hold no state for it.
  EXPECT_EQ(fsm.Find(S::ShowChooseStrategy), nullptr);
  for (const auto& [id, entry] : kMachine) {
    const auto& [name, ways] = entry;
    SCOPED_TRACE(name);
    FSMState* state = fsm.Find(id);
    // A fatal check, because the pointer is dereferenced on the next lines.
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->ClassName(), name);
    // The loop takes EndOfTutorials as the highest transition value. One declared after it would
    // go unchecked until this bound is moved.
    for (int t = 0; t <= static_cast<int>(T::EndOfTutorials); ++t) {
      const T trans = static_cast<T>(t);
      // Stays NullStateID unless the row lists this transition. For ThrowBallState, BallInAir
      // expects BallInTheAirState and all other values expect NullStateID.
      S expected = S::NullStateID;
      for (const auto& [way, target] : ways) {
        if (way == trans) expected = target;
      }
      EXPECT_EQ(state->GetOutputState(trans), expected) << TransitionName(trans);
    }
  }
}

// The starting state is set without being entered through a transition, so its first frame leaves
// no "Now state is: " line in the log.
TEST_F(MatchMachineTest, TheMatchStartsInTheReadyStateWithoutItsEnteringStep) {
  StartMatch();
  app->Step();
  EXPECT_EQ(State(), "ReadyState");
  // On the first frame Reason did nothing (no dialog yet); Act prepared the pitch.
  EXPECT_EQ(fake->calls, (std::vector<std::string>{"Init(HitBall)", "UpdateScoreBoard",
                                                   "ClearBattedBallFlags"}));
  EXPECT_FALSE(sv::Debug::Contains("Now state is: "));
}

// One walk from the first pitch to the end of the game, with three transitions mixed in that the
// current state does not list. Those three must leave the state as it was and log an error.
TEST_F(MatchMachineTest, ListedTransitionsReachTheirTargetsAndOthersAreLoggedAndIgnored) {
  StartMatch();
  app->Step();
  // Each transition and the state the machine is in after it.
  const std::vector<std::pair<T, std::string_view>> walk = {
      {T::HitBall, "ReadyState"},
      {T::PitherInfo, "ShowPitcherInfoState"},
      {T::ShowChange, "ShowChangeState"},
      {T::Restart, "ReadyState"},
      {T::BatterInfo, "ShowBatterInfoState"},
      {T::ThrowBall, "ThrowBallState"},
      {T::ProcessFinish, "ThrowBallState"},
      {T::BallInAir, "BallInTheAirState"},
      {T::HitBall, "HitInAirState"},
      {T::HitLand, "HitLandState"},
      {T::HitInfield, "FieldedInfieldState"},
      {T::HitInfield, "BaseWithBallState"},
      {T::WatingInfield, "WatingFieldState"},
      {T::ProcessFinish, "FinishState"},
      {T::EndOfGame, "ShowEndOfGameState"},
      {T::Restart, "ShowEndOfGameState"},
  };
  // Each step starts from the state the previous one left, so the order of the rows matters:
  // HitInfield leads first to FieldedInfieldState and then, from there, to BaseWithBallState.
  for (const auto& [trans, state] : walk) {
    control->SetTransition(trans);
    EXPECT_EQ(State(), state) << TransitionName(trans);
  }
  EXPECT_TRUE(sv::Debug::Contains(
      "FSM ERROR: State ReadyState does not have a target state  for transition HitBall"));
  EXPECT_TRUE(
      sv::Debug::Contains("FSM ERROR: State ThrowBallState does not have a target state  "
                          "for transition ProcessFinish"));
  // The error names the state by its id, ShowEndOfGame, while State() gives the class name,
  // ShowEndOfGameState.
  EXPECT_TRUE(sv::Debug::Contains(
      "FSM ERROR: State ShowEndOfGame does not have a target state  for transition Restart"));
  // Of the 16 transitions in the walk, 3 are refused, so 13 state changes are logged. A refused
  // transition must not write this line.
  EXPECT_EQ(sv::Debug::Count("Now state is: "), 13u);
  EXPECT_TRUE(sv::Debug::Contains("Now state is: HitLandState"));
}

// A state maker that gives no state after contact: the machine runs the pitch states alone and
// names each state it lacks.
TEST_F(MatchMachineTest, AMachineWithoutThePlayStatesNamesEachOneItLacks) {
  StartMatch();
  // Must be replaced before the first Step, during which the maker is called. Returning nullptr
  // for each id leaves those states out of the machine.
  control->playStates = [](StateID, MatchContext&) { return nullptr; };
  app->Step();
  // A sample of the missing states; the count below covers the rest.
  for (S id : {S::HitInAirState, S::FinishState, S::ShowEndOfTutorials}) {
    EXPECT_TRUE(sv::Debug::Contains("GameControl: no state is made for " + StateIDName(id)));
    EXPECT_EQ(control->fsm.Find(id), nullptr);
  }
  // The 13 are the rows of kMachine from HitInAirState to ShowEndOfTutorials. The 11 rows before
  // them are still made, so the pitch itself can be played.
  EXPECT_EQ(sv::Debug::Count("GameControl: no state is made for "), 13u);
  ASSERT_TRUE(StepUntilState("PostPitchState"));
  // PostPitchState now asks for FinishState, which is not on the list. The machine must log that
  // and stay where it is rather than move to a null state.
  app->Step();
  EXPECT_EQ(State(), "PostPitchState");
  EXPECT_TRUE(sv::Debug::Contains("FSM ERROR: State FinishState is not on the list of states"));
}

}  // namespace
}  // namespace baseball::testing

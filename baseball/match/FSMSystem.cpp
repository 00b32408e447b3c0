/*
 * Runs a set of states of which one is current. A transition is looked up in the current state's
 * own table, the resulting ID is found in the list, and only then is the old state left and the
 * new one entered, so a failed lookup changes nothing.
 */
#include "baseball/match/FSMSystem.h"

#include <algorithm>

#include "platform/log/Debug.h"

namespace baseball {

StateID FSMSystem::CurrentStateID() const {
  return currentState ? currentState->ID() : StateID::NullStateID;
}

void FSMSystem::AddState(std::shared_ptr<FSMState> s) {
  if (!s) {
    sv::Debug::LogError("FSM ERROR: Null reference is not allowed");
    return;
  }
  // The first state added becomes current at once, without a call to its DoBeforeEntering.
  if (states.empty()) {
    states.push_back(s);
    currentState = std::move(s);
    return;
  }
  // Lookup by ID stops at the first match, so a second state with the same ID could not be
  // reached.
  if (Find(s->ID())) {
    sv::Debug::LogError("FSM ERROR: Impossible to add state " + StateIDName(s->ID()) +
                        " because state has already been added");
    return;
  }
  states.push_back(std::move(s));
}

void FSMSystem::DeleteState(StateID id) {
  if (id == StateID::NullStateID) {
    sv::Debug::LogError("FSM ERROR: NullStateID is not allowed for a real state");
    return;
  }
  auto found = Position(id);
  if (found == states.end()) {
    sv::Debug::LogError("FSM ERROR: Impossible to delete state " + StateIDName(id) +
                        ". It was not on the list of states");
    return;
  }
  // currentState holds its own shared reference, so erasing the state being run does not destroy
  // it.
  states.erase(found);
}

void FSMSystem::PerformTransition(Transition trans) {
  if (trans == Transition::NullTransition) {
    sv::Debug::LogError("FSM ERROR: NullTransition is not allowed for a real transition");
    return;
  }
  if (!currentState) return;
  const StateID id = currentState->GetOutputState(trans);
  if (id == StateID::NullStateID) {
    sv::Debug::LogError("FSM ERROR: State " + StateIDName(CurrentStateID()) +
                        " does not have a target state  for transition " + TransitionName(trans));
    return;
  }
  auto found = Position(id);
  if (found == states.end()) {
    // Only a deleted state can be missing; the machine stays where it is rather than naming a
    // state it does not run.
    sv::Debug::LogError("FSM ERROR: State " + StateIDName(id) + " is not on the list of states");
    return;
  }
  // A copy of the pointer rather than the iterator, so the target stays alive and reachable even
  // if DoBeforeLeaving changes the list.
  std::shared_ptr<FSMState> next = *found;
  currentState->DoBeforeLeaving();
  sv::Debug::Log("Now state is: " + std::string(next->ClassName()));
  // Set before entering, so a transition performed from DoBeforeEntering is looked up in the new
  // state's table.
  currentState = next;
  next->DoBeforeEntering();
}

FSMState* FSMSystem::Find(StateID id) const {
  auto found = Position(id);
  return found == states.end() ? nullptr : found->get();
}

FSMSystem::StateList::const_iterator FSMSystem::Position(StateID id) const {
  return std::find_if(states.begin(), states.end(),
                      [id](const auto& state) { return state->ID() == id; });
}

}  // namespace baseball

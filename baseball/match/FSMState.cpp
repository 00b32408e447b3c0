/*
 * Keeps a state's table from transition to target state, which the machine consults before it
 * moves. Bad edits are logged and leave the table as it was.
 */
#include "baseball/match/FSMState.h"

#include "platform/log/Debug.h"

namespace baseball {

void FSMState::AddTransition(Transition trans, StateID id) {
  if (trans == Transition::NullTransition) {
    sv::Debug::LogError("FSMState ERROR: NullTransition is not allowed for a real transition");
    return;
  }
  // GetOutputState answers NullStateID for a missing entry, so a stored one could not be told
  // apart from no transition.
  if (id == StateID::NullStateID) {
    sv::Debug::LogError("FSMState ERROR: NullStateID is not allowed for a real ID");
    return;
  }
  // The first target stays in force; to redirect a transition, delete it before adding it again.
  if (map.contains(trans)) {
    sv::Debug::LogError("FSMState ERROR: State " + StateIDName(stateID) +
                        " already has transition " + TransitionName(trans) +
                        "Impossible to assign to another state");
    return;
  }
  map.emplace(trans, id);
}

void FSMState::DeleteTransition(Transition trans) {
  if (trans == Transition::NullTransition) {
    sv::Debug::LogError("FSMState ERROR: NullTransition is not allowed");
    return;
  }
  if (map.erase(trans) == 0) {
    sv::Debug::LogError("FSMState ERROR: Transition " + TransitionName(trans) + " passed to " +
                        StateIDName(stateID) + " was not on the state's transition list");
  }
}

StateID FSMState::GetOutputState(Transition trans) const {
  auto found = map.find(trans);
  return found == map.end() ? StateID::NullStateID : found->second;
}

}  // namespace baseball

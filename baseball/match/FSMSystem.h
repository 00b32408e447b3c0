#pragma once
#include <memory>
#include <vector>

#include "baseball/match/FSMState.h"

namespace baseball {

// The match's state machine: its states in the order added and the current one. Transitions
// are re-entrant: a state's entering step may request the next transition at once.
class FSMSystem {
 public:
  StateID CurrentStateID() const;
  FSMState* CurrentState() const { return currentState.get(); }

  // The first state added becomes current without its entering step.
  void AddState(std::shared_ptr<FSMState> s);
  void DeleteState(StateID id);
  // Follows `trans` from the current state; a transition it lacks is logged and ignored.
  void PerformTransition(Transition trans);
  // The state of that identity; null when none was added.
  FSMState* Find(StateID id) const;

 private:
  using StateList = std::vector<std::shared_ptr<FSMState>>;
  StateList::const_iterator Position(StateID id) const;

  StateList states;
  // Shared, so that a current state deleted from the list stays whole until it is left.
  std::shared_ptr<FSMState> currentState;
};

}  // namespace baseball

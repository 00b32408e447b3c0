#pragma once
#include <map>
#include <string_view>

#include "baseball/match/StateID.h"
#include "baseball/match/Transition.h"

namespace baseball {

// Base of every match state: its identity, its own table of outgoing transitions, and the four
// steps the machine calls. Misuse of the table is logged and changes nothing.
class FSMState {
 public:
  virtual ~FSMState() = default;
  FSMState(const FSMState&) = delete;
  FSMState& operator=(const FSMState&) = delete;

  StateID ID() const { return stateID; }
  void AddTransition(Transition trans, StateID id);
  void DeleteTransition(Transition trans);
  // The target of `trans`; NullStateID when the table lacks it.
  StateID GetOutputState(Transition trans) const;

  // Called when a transition makes this state current.
  virtual void DoBeforeEntering() {}
  // Called on the current state just before a transition leaves it.
  virtual void DoBeforeLeaving() {}
  // Every frame: decides whether to request a transition.
  virtual void Reason() = 0;
  // Every frame, on the state current after Reason: the state's own work.
  virtual void Act() = 0;
  // The class name that the machine's "Now state is: " line writes.
  virtual std::string_view ClassName() const = 0;

 protected:
  explicit FSMState(StateID id) : stateID(id) {}

 private:
  std::map<Transition, StateID> map;
  StateID stateID;
};

// Gives a state class the name it declares as kClassName.
template <class Self, class Base = FSMState>
class NamedState : public Base {
 public:
  std::string_view ClassName() const final { return Self::kClassName; }

 protected:
  using Base::Base;
};

}  // namespace baseball

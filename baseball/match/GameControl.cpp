/*
 * Builds the match's state machine and drives it frame by frame. Start checks the context, makes
 * the states and gives them the rows of the transition table; if the check fails there is no
 * current state and Update does nothing. Otherwise Update runs the current state, then the
 * countdown of the one pending item.
 */
#include "baseball/match/GameControl.h"

#include "baseball/match/MatchTable.h"
#include "baseball/match/PitchStates.h"
#include "baseball/match/PlayStates.h"
#include "platform/log/Debug.h"
#include "platform/time/Time.h"

namespace baseball {

void GameControl::SetTransition(Transition trans) {
  // Reset comes first because the state being entered may set a new pending item, which a later
  // Reset would wipe.
  Reset();
  fsm.PerformTransition(trans);
}

void GameControl::SetTransition(float time, Transition trans) {
  fTime = time;
  delayTransition = trans;
}

void GameControl::SetTransition(float time, std::function<void()> action) {
  delayAction = std::move(action);
  fTime = time;
}

void GameControl::Reset() {
  fTime = -1;
  delayTransition = Transition::NullTransition;
  delayAction = nullptr;
}

void GameControl::MakeFSM() {
  // Set before the check, since Missing tests the control too.
  context.control = this;
  if (std::string missing = context.Missing(); !missing.empty()) {
    sv::Debug::LogError("GameControl: the match has no " + missing + "; it does not start");
    return;
  }
  fsm = FSMSystem();
  for (StateID id : kStateOrder) {
    std::shared_ptr<FSMState> state = MakePitchState(id, context);
    if (!state) state = playStates ? playStates(id, context) : MakePlayState(id, context);
    if (!state) {
      sv::Debug::LogError("GameControl: no state is made for " + StateIDName(id));
      continue;
    }
    fsm.AddState(std::move(state));
  }
  for (const MatchTransition& row : kTransitionTable) {
    if (FSMState* from = fsm.Find(row.from)) from->AddTransition(row.trans, row.to);
  }
}

void GameControl::Start() { MakeFSM(); }

void GameControl::Update() {
  if (!fsm.CurrentState()) return;
  fsm.CurrentState()->Reason();
  // Fetched again because Reason may have changed the state; the new one then acts in this same
  // frame.
  fsm.CurrentState()->Act();
  if (fTime <= 0) return;
  fTime -= sv::Time::deltaTime();
  if (fTime > 0) return;
  if (delayTransition != Transition::NullTransition) {
    SetTransition(delayTransition);
  } else if (delayAction) {
    // A copy: the callback may set the next pending callback while it runs.
    std::function<void()> action = delayAction;
    action();
  }
}

}  // namespace baseball

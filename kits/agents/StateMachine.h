#pragma once
#include "kits/agents/Message.h"
#include "kits/agents/State.h"

namespace kits::MStateMachine {

// The machine of one owner: a current state, the one before it and a global state that runs
// beside whichever is current. States are shared objects the machine does not own.
template <typename T>
class StateMachine {
 public:
  void Init(T* owner_, State<T>* cur, State<T>* pre, State<T>* global) {
    owner = owner_;
    curState = cur;
    preState = pre;
    globalState = global;
  }

  void Update() {
    if (globalState) globalState->Execute(*owner);
    if (curState) curState->Execute(*owner);
  }

  // Null is accepted: the machine is then left without a current state.
  void ChangeState(State<T>* state) {
    preState = curState;
    if (curState) curState->Exit(*owner);
    curState = state;
    if (state) state->Enter(*owner);
  }

  void RevertToPreState() { ChangeState(preState); }

  bool HandleMessage(const Message& message) {
    if (curState && curState->OnMessage(*owner, message)) return true;
    return globalState && globalState->OnMessage(*owner, message);
  }

  State<T>* CurState() const { return curState; }
  void CurState(State<T>* state) { curState = state; }
  State<T>* PreState() const { return preState; }
  void PreState(State<T>* state) { preState = state; }
  State<T>* GlobalState() const { return globalState; }
  void GlobalState(State<T>* state) { globalState = state; }

 private:
  T* owner = nullptr;
  State<T>* curState = nullptr;
  State<T>* preState = nullptr;
  State<T>* globalState = nullptr;
};

}  // namespace kits::MStateMachine

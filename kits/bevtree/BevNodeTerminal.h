#pragma once
#include "kits/bevtree/BevNode.h"

namespace kits {

// A leaf action: entered when it first runs, executed every tick until it is done, exited
// when it ends (with its result) or is transitioned away (with k_BRS_ERROR_Transition).
// Actions override the three hooks; the base action finishes at once.
template <typename T>
class BevNodeTerminal : public BevNode<T> {
 public:
  using BevNode<T>::BevNode;

 protected:
  virtual void _DoEnter(T& input) {}
  virtual int _DoExecute(T& input, T& output) { return CBehaviorTree::k_BRS_Finish; }
  virtual void _DoExit(T& input, int ui_ExitID) {}

  int _DoTick(T& input, T& output) override {
    int result = CBehaviorTree::k_BRS_Finish;
    if (me_Status == CBehaviorTree::k_TNS_Ready) {
      _DoEnter(input);
      mb_NeedExit = true;
      me_Status = CBehaviorTree::k_TNS_Running;
      this->SetActiveNode(this->weak_from_this());
    }
    if (me_Status == CBehaviorTree::k_TNS_Running) {
      result = _DoExecute(input, output);
      this->SetActiveNode(this->weak_from_this());
      if (result == CBehaviorTree::k_BRS_Finish || result < 0) me_Status = CBehaviorTree::k_TNS_Finish;
    }
    if (me_Status == CBehaviorTree::k_TNS_Finish) {
      if (mb_NeedExit) _DoExit(input, result);
      mb_NeedExit = false;
      me_Status = CBehaviorTree::k_TNS_Ready;
      this->SetActiveNode({});
    }
    return result;
  }

  void _DoTransition(T& input) override {
    if (mb_NeedExit) _DoExit(input, CBehaviorTree::k_BRS_ERROR_Transition);
    this->SetActiveNode({});
    mb_NeedExit = false;
    me_Status = CBehaviorTree::k_TNS_Ready;
  }

  CBehaviorTree::E_TerminalNodeStaus me_Status = CBehaviorTree::k_TNS_Ready;
  bool mb_NeedExit = false;
};

}  // namespace kits

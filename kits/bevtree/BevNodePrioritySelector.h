#pragma once
#include "kits/bevtree/BevNode.h"

namespace kits {

// Runs the first child that may run; a child of higher priority that becomes possible takes
// over from the running one, which is transitioned away.
template <typename T>
class BevNodePrioritySelector : public BevNode<T> {
 public:
  using BevNode<T>::BevNode;
  static constexpr int kNone = BevNode<T>::k_BLimited_InvalidChildNodeIndex;

 protected:
  bool _DoEvaluate(T& input) override {
    mui_CurrentSelectIndex = kNone;
    for (int i = 0; i < this->mul_ChildNodeCount; ++i) {
      if (this->Child(i).Evaluate(input)) {
        mui_CurrentSelectIndex = i;
        return true;
      }
    }
    return false;
  }

  int _DoTick(T& input, T& output) override {
    if (this->_bCheckIndex(mui_CurrentSelectIndex) && mui_CurrentSelectIndex != mui_LastSelectIndex) {
      this->TransitionChild(mui_LastSelectIndex, input);
      mui_LastSelectIndex = mui_CurrentSelectIndex;
    }
    if (!this->_bCheckIndex(mui_LastSelectIndex)) return CBehaviorTree::k_BRS_Finish;
    const int status = this->Child(mui_LastSelectIndex).Tick(input, output);
    if (status == CBehaviorTree::k_BRS_Executing) return status;
    mui_LastSelectIndex = kNone;
    return status;
  }

  void _DoTransition(T& input) override {
    this->TransitionChild(mui_LastSelectIndex, input);
    mui_LastSelectIndex = kNone;
  }

  int mui_CurrentSelectIndex = kNone;
  int mui_LastSelectIndex = kNone;
};

}  // namespace kits

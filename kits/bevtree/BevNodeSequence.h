/*
 * Ticks the child at a remembered index and moves the index on when that child ends, reporting
 * executing in between so that the next child starts in a later update. Evaluation asks only the
 * current child and reads a cleared index as 0 without storing it.
 */
#pragma once
#include "kits/bevtree/BevNode.h"

namespace kits {

// Runs its children one after the other, one child per update; an error ends the sequence.
template <typename T>
class BevNodeSequence : public BevNode<T> {
 public:
  using BevNode<T>::BevNode;
  static constexpr int kNone = BevNode<T>::k_BLimited_InvalidChildNodeIndex;

 protected:
  bool _DoEvaluate(T& input) override {
    const int index = mui_CurrentNodeIndex == kNone ? 0 : mui_CurrentNodeIndex;
    return this->_bCheckIndex(index) && this->Child(index).Evaluate(input);
  }

  int _DoTick(T& input, T& output) override {
    if (mui_CurrentNodeIndex == kNone) mui_CurrentNodeIndex = 0;
    if (!this->_bCheckIndex(mui_CurrentNodeIndex)) {
      mui_CurrentNodeIndex = kNone;
      return CBehaviorTree::k_BRS_Finish;
    }
    const int status = this->Child(mui_CurrentNodeIndex).Tick(input, output);
    if (status == CBehaviorTree::k_BRS_Executing) return status;
    // With three children, finishing child 0 or 1 moves on; finishing child 2, or an error from
    // any child, clears the index so the next run starts at child 0.
    if (status < 0 || mui_CurrentNodeIndex == this->mul_ChildNodeCount - 1) {
      mui_CurrentNodeIndex = kNone;
      return status;
    }
    ++mui_CurrentNodeIndex;
    return CBehaviorTree::k_BRS_Executing;
  }

  void _DoTransition(T& input) override {
    this->TransitionChild(mui_CurrentNodeIndex, input);
    mui_CurrentNodeIndex = kNone;
  }

  int mui_CurrentNodeIndex = kNone;
};

}  // namespace kits

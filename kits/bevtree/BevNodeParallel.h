/*
 * Evaluates a node's children together and ticks them within the same update. _DoEvaluate writes
 * one status per child: executing if it may run, finished if not. The tick that follows reaches
 * only executing children, through TickChild, and the finish condition decides how many ended
 * children end the node. Finishing and being transitioned away both put the statuses back to
 * executing.
 */
#pragma once
#include <array>

#include "kits/bevtree/BevNode.h"

namespace kits {

// Runs every child that may run, side by side. OR finishes when any child is done; AND when
// every child is done or may not run.
template <typename T>
class BevNodeParallel : public BevNode<T> {
 public:
  using BevNode<T>::BevNode;

  BevNodeParallel* SetFinishCondition(CBehaviorTree::E_ParallelFinishCondition condition) {
    me_FinishCondition = condition;
    return this;
  }

 protected:
  bool _DoEvaluate(T& input) override {
    bool any = false;
    for (int i = 0; i < this->mul_ChildNodeCount; ++i) {
      // No early stop at the first child that may run: the tick needs a fresh status for each one.
      const bool runs = this->Child(i).Evaluate(input);
      mab_ChildNodeStatus[i] = runs ? CBehaviorTree::k_BRS_Executing : CBehaviorTree::k_BRS_Finish;
      any = any || runs;
    }
    return any;
  }

  int _DoTick(T& input, T& output) override {
    // With no children TickOr would report executing for ever, so the empty case ends here for
    // both conditions.
    if (this->mul_ChildNodeCount == 0) return CBehaviorTree::k_BRS_Finish;
    if (me_FinishCondition == CBehaviorTree::k_PFC_OR) return TickOr(input, output);
    if (me_FinishCondition == CBehaviorTree::k_PFC_AND) return TickAnd(input, output);
    return CBehaviorTree::k_BRS_Executing;
  }

  void _DoTransition(T& input) override {
    ResetStatuses();
    for (int i = 0; i < this->mul_ChildNodeCount; ++i) this->Child(i).Transition(input);
  }

  CBehaviorTree::E_ParallelFinishCondition me_FinishCondition = CBehaviorTree::k_PFC_OR;
  std::array<int, BevNode<T>::k_BLimited_MaxChildNodeCnt> mab_ChildNodeStatus = AllExecuting();

 private:
  static std::array<int, BevNode<T>::k_BLimited_MaxChildNodeCnt> AllExecuting() {
    std::array<int, BevNode<T>::k_BLimited_MaxChildNodeCnt> statuses;
    statuses.fill(CBehaviorTree::k_BRS_Executing);
    return statuses;
  }
  void ResetStatuses() { mab_ChildNodeStatus = AllExecuting(); }
  // Ticks the child when it is still running; true when it is not running afterwards.
  bool TickChild(int i, T& input, T& output) {
    if (mab_ChildNodeStatus[i] == CBehaviorTree::k_BRS_Executing)
      mab_ChildNodeStatus[i] = this->Child(i).Tick(input, output);
    // An error status is not executing either, so a failed child counts as done.
    return mab_ChildNodeStatus[i] != CBehaviorTree::k_BRS_Executing;
  }
  int TickOr(T& input, T& output) {
    for (int i = 0; i < this->mul_ChildNodeCount; ++i) {
      if (TickChild(i, input, output)) {
        ResetStatuses();
        return CBehaviorTree::k_BRS_Finish;
      }
    }
    return CBehaviorTree::k_BRS_Executing;
  }
  int TickAnd(T& input, T& output) {
    int done = 0;
    // Each true adds 1: with three children, one of them still executing, done is 2 and the node
    // goes on.
    for (int i = 0; i < this->mul_ChildNodeCount; ++i) done += TickChild(i, input, output);
    if (done < this->mul_ChildNodeCount) return CBehaviorTree::k_BRS_Executing;
    ResetStatuses();
    return CBehaviorTree::k_BRS_Finish;
  }
};

}  // namespace kits

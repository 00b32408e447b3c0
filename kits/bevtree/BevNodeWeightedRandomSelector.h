#pragma once
#include <array>
#include <vector>

#include "baseball/foundation/common/MathUtil.h"
#include "kits/bevtree/BevNode.h"

namespace kits {

// Draws a child by weight and runs it until it ends, then draws again: it never finishes
// itself. With no weight above zero nothing is drawn and the node does not run.
template <typename T>
class BevNodeWeightedRandomSelector : public BevNode<T> {
 public:
  using BevNode<T>::BevNode;
  using BevNode<T>::AddChildNode;
  static constexpr int kNone = BevNode<T>::k_BLimited_InvalidChildNodeIndex;

  // Null, with a warning, when the node already has 16 children.
  BevNodeWeightedRandomSelector* AddChildNode(typename BevNode<T>::Ptr child, float weight) {
    if (this->mul_ChildNodeCount == BevNode<T>::k_BLimited_MaxChildNodeCnt) {
      LogTooMuchChildren();
      return nullptr;
    }
    weightList[this->mul_ChildNodeCount] = weight;
    BevNode<T>::AddChildNode(std::move(child));
    return this;
  }

 protected:
  bool _DoEvaluate(T& input) override {
    if (mui_CurrentNodeIndex == kNone) mui_CurrentNodeIndex = Draw();
    return this->_bCheckIndex(mui_CurrentNodeIndex) &&
           this->Child(mui_CurrentNodeIndex).Evaluate(input);
  }

  int _DoTick(T& input, T& output) override {
    if (!this->_bCheckIndex(mui_CurrentNodeIndex)) return CBehaviorTree::k_BRS_Executing;
    const int status = this->Child(mui_CurrentNodeIndex).Tick(input, output);
    if (status == CBehaviorTree::k_BRS_Executing) return status;
    mui_CurrentNodeIndex = kNone;
    return status < 0 ? status : CBehaviorTree::k_BRS_Executing;
  }

  void _DoTransition(T& input) override {
    this->TransitionChild(mui_CurrentNodeIndex, input);
    mui_CurrentNodeIndex = kNone;
  }

  int mui_CurrentNodeIndex = kNone;
  std::array<float, BevNode<T>::k_BLimited_MaxChildNodeCnt> weightList{};

 private:
  // A child index by weight, or none (so the next evaluation draws again).
  int Draw() const {
    float sum = 0;
    for (int i = 0; i < this->mul_ChildNodeCount; ++i) sum += weightList[i];
    if (!(sum > 0)) return kNone;
    std::vector<float> probabilities;
    for (int i = 0; i < this->mul_ChildNodeCount; ++i) probabilities.push_back(weightList[i] / sum);
    const int drawn = baseball::MathUtil::getRandomByProbability(probabilities);
    return this->_bCheckIndex(drawn) ? drawn : kNone;
  }
};

}  // namespace kits

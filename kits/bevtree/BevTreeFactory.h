/*
 * Builds composite nodes for a tree in one call each. A creator gives the parent to the node's
 * constructor, then passes the node to oCreateNodeCommon, which adds it to the parent's children
 * and sets its debug name. The concrete type is kept throughout, so callers can go on configuring
 * the node they get back.
 */
#pragma once
#include <memory>
#include <string>

#include "kits/bevtree/BevNodeNonePrioritySelector.h"
#include "kits/bevtree/BevNodeParallel.h"
#include "kits/bevtree/BevNodePrioritySelector.h"
#include "kits/bevtree/BevNodeSequence.h"

namespace kits::CBehaviorTree {

// Makes composite nodes already hung under their parent and named.
template <typename T>
class BevTreeFactory {
 public:
  using Ptr = typename BevNode<T>::Ptr;

  static std::shared_ptr<BevNodeParallel<T>> CreateParallelNode(
      const Ptr& o_Parent, E_ParallelFinishCondition e_Condition, std::string debugName) {
    auto node = oCreateNodeCommon(std::make_shared<BevNodeParallel<T>>(o_Parent), o_Parent,
                                  std::move(debugName));
    // The node already hangs under its parent here; until this call it has its default condition,
    // OR.
    node->SetFinishCondition(e_Condition);
    return node;
  }
  static std::shared_ptr<BevNodePrioritySelector<T>> CreatePrioritySelectorNode(
      const Ptr& parent, std::string debugName) {
    return oCreateNodeCommon(std::make_shared<BevNodePrioritySelector<T>>(parent), parent,
                             std::move(debugName));
  }
  static std::shared_ptr<BevNodeNonePrioritySelector<T>> CreateNonePrioritySelectorNode(
      const Ptr& parent, std::string debugName) {
    return oCreateNodeCommon(std::make_shared<BevNodeNonePrioritySelector<T>>(parent), parent,
                             std::move(debugName));
  }
  static std::shared_ptr<BevNodeSequence<T>> CreateSequenceNode(const Ptr& parent,
                                                                std::string debugName) {
    return oCreateNodeCommon(std::make_shared<BevNodeSequence<T>>(parent), parent,
                             std::move(debugName));
  }

  template <typename Node>
  static std::shared_ptr<Node> oCreateNodeCommon(std::shared_ptr<Node> node, const Ptr& parent,
                                                 std::string debugName) {
    // A null parent skips the hanging, as for a root; the caller must then keep the returned
    // pointer, since no parent holds the node.
    if (parent) parent->AddChildNode(node);
    node->SetDebugName(std::move(debugName));
    return node;
  }
};

}  // namespace kits::CBehaviorTree

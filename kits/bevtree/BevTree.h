#pragma once
#include "kits/bevtree/BevNode.h"

namespace kits::CBehaviorTree {

// A behaviour tree run for its owner: each update evaluates the root and ticks it when it
// may run.
template <typename T>
class BevTree {
 public:
  explicit BevTree(T& owner) : owner(owner) {}

  const typename BevNode<T>::Ptr& Root() const { return root; }
  void Root(typename BevNode<T>::Ptr node) { root = std::move(node); }

  void Update() {
    if (root && root->Evaluate(owner)) root->Tick(owner, owner);
  }

 private:
  T& owner;
  typename BevNode<T>::Ptr root;
};

}  // namespace kits::CBehaviorTree

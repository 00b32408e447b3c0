#pragma once
#include "kits/bevtree/BevNodePrioritySelector.h"

namespace kits {

// Keeps the child it chose for as long as that child may run, whatever comes before it.
template <typename T>
class BevNodeNonePrioritySelector : public BevNodePrioritySelector<T> {
 public:
  using BevNodePrioritySelector<T>::BevNodePrioritySelector;

 protected:
  bool _DoEvaluate(T& input) override {
    const int chosen = this->mui_CurrentSelectIndex;
    if (this->_bCheckIndex(chosen) && this->Child(chosen).Evaluate(input)) return true;
    return BevNodePrioritySelector<T>::_DoEvaluate(input);
  }
};

}  // namespace kits

#pragma once
#include <array>
#include <memory>
#include <string>

#include "kits/bevtree/BevLog.h"
#include "kits/bevtree/BevNodePrecondition.h"
#include "kits/bevtree/BevRunningStatus.h"

namespace kits {

// A node of a behaviour tree over an owner of type T. A node owns its children (at most 16);
// its parent and the running terminal below it are weak, so a dropped subtree never dangles.
// Each update the tree evaluates (choosing children) and then ticks (running the chosen ones).
template <typename T>
class BevNode : public std::enable_shared_from_this<BevNode<T>> {
 public:
  using Ptr = std::shared_ptr<BevNode<T>>;
  using PreconditionPtr = typename BevNodePrecondition<T>::Ptr;

  static constexpr int k_BLimited_MaxChildNodeCnt = 16;
  static constexpr int k_BLimited_InvalidChildNodeIndex = 16;

  explicit BevNode(const Ptr& parent, PreconditionPtr precondition = nullptr) {
    _SetParentNode(parent);
    SetNodePrecondition(std::move(precondition));
  }
  virtual ~BevNode() = default;

  // Adopts the child (its parent becomes this node); a 17th child is refused with a warning.
  BevNode* AddChildNode(Ptr child) {
    if (mul_ChildNodeCount == k_BLimited_MaxChildNodeCnt) {
      LogChildNodesFull();
      return this;
    }
    child->mo_ParentNode = this->weak_from_this();
    mao_ChildNodeList[mul_ChildNodeCount++] = std::move(child);
    return this;
  }

  BevNode* SetNodePrecondition(PreconditionPtr precondition) {
    mo_NodePrecondition = std::move(precondition);
    return this;
  }
  BevNode* SetDebugName(std::string name) {
    mz_DebugName = std::move(name);
    return this;
  }
  const std::string& GetDebugName() const { return mz_DebugName; }
  void _SetParentNode(const Ptr& parent) { mo_ParentNode = parent; }

  bool Evaluate(T& input) {
    if (mo_NodePrecondition && !mo_NodePrecondition->ExternalCondition(input)) return false;
    return _DoEvaluate(input);
  }
  void Transition(T& input) { _DoTransition(input); }
  int Tick(T& input, T& output) { return _DoTick(input, output); }

  // Marks the running terminal here and on every node above, up to the root.
  void SetActiveNode(const std::weak_ptr<BevNode>& node) {
    mo_LastActiveNode = mo_ActiveNode;
    mo_ActiveNode = node;
    if (Ptr parent = mo_ParentNode.lock()) parent->SetActiveNode(node);
  }
  Ptr oGetActiveNode() const { return mo_ActiveNode.lock(); }
  Ptr oGetLastActiveNode() const { return mo_LastActiveNode.lock(); }
  Ptr oGetParentNode() const { return mo_ParentNode.lock(); }
  int ChildCount() const { return mul_ChildNodeCount; }

 protected:
  virtual bool _DoEvaluate(T& input) { return true; }
  virtual void _DoTransition(T& input) {}
  virtual int _DoTick(T& input, T& output) { return CBehaviorTree::k_BRS_Finish; }

  bool _bCheckIndex(int index) const { return index >= 0 && index < mul_ChildNodeCount; }
  BevNode& Child(int index) { return *mao_ChildNodeList[index]; }
  // Transition on the child at the index, when there is one.
  void TransitionChild(int index, T& input) {
    if (_bCheckIndex(index)) Child(index).Transition(input);
  }

  std::array<Ptr, k_BLimited_MaxChildNodeCnt> mao_ChildNodeList{};
  int mul_ChildNodeCount = 0;

 private:
  std::weak_ptr<BevNode> mo_ParentNode;
  std::weak_ptr<BevNode> mo_ActiveNode;
  std::weak_ptr<BevNode> mo_LastActiveNode;
  PreconditionPtr mo_NodePrecondition;
  std::string mz_DebugName = "UNNAMED";
};

}  // namespace kits

#pragma once
#include <memory>

namespace kits {

// A guard of a behaviour-tree node, asked about the tree's owner before the node may run.
template <typename T>
class BevNodePrecondition {
 public:
  using Ptr = std::shared_ptr<BevNodePrecondition<T>>;
  virtual ~BevNodePrecondition() = default;
  virtual bool ExternalCondition(T& input) { return false; }
};

template <typename T>
class BevNodePreconditionTRUE : public BevNodePrecondition<T> {
 public:
  bool ExternalCondition(T&) override { return true; }
};

template <typename T>
class BevNodePreconditionFALSE : public BevNodePrecondition<T> {
 public:
  bool ExternalCondition(T&) override { return false; }
};

template <typename T>
class BevNodePreconditionNOT : public BevNodePrecondition<T> {
 public:
  explicit BevNodePreconditionNOT(typename BevNodePrecondition<T>::Ptr lhs) : m_lhs(std::move(lhs)) {}
  bool ExternalCondition(T& input) override { return !m_lhs->ExternalCondition(input); }

 private:
  typename BevNodePrecondition<T>::Ptr m_lhs;
};

// The two sides of a binary guard.
template <typename T>
class BevNodePreconditionPair : public BevNodePrecondition<T> {
 public:
  using Ptr = typename BevNodePrecondition<T>::Ptr;
  BevNodePreconditionPair(Ptr lhs, Ptr rhs) : m_lhs(std::move(lhs)), m_rhs(std::move(rhs)) {}

 protected:
  Ptr m_lhs;
  Ptr m_rhs;
};

// The right side is asked only when the left side is true.
template <typename T>
class BevNodePreconditionAND : public BevNodePreconditionPair<T> {
 public:
  using BevNodePreconditionPair<T>::BevNodePreconditionPair;
  bool ExternalCondition(T& input) override {
    return this->m_lhs->ExternalCondition(input) && this->m_rhs->ExternalCondition(input);
  }
};

// The right side is asked only when the left side is false.
template <typename T>
class BevNodePreconditionOR : public BevNodePreconditionPair<T> {
 public:
  using BevNodePreconditionPair<T>::BevNodePreconditionPair;
  bool ExternalCondition(T& input) override {
    return this->m_lhs->ExternalCondition(input) || this->m_rhs->ExternalCondition(input);
  }
};

// Both sides are always asked.
template <typename T>
class BevNodePreconditionXOR : public BevNodePreconditionPair<T> {
 public:
  using BevNodePreconditionPair<T>::BevNodePreconditionPair;
  bool ExternalCondition(T& input) override {
    const bool lhs = this->m_lhs->ExternalCondition(input);
    const bool rhs = this->m_rhs->ExternalCondition(input);
    return lhs != rhs;
  }
};

}  // namespace kits

#pragma once
#include <string>

#include "kits/agents/Message.h"

namespace kits {

// A state of owners of type T. States hold no data of their own: one object serves every
// owner, so anything that changes lives on the owner.
template <typename T>
class State {
 public:
  virtual ~State() = default;
  virtual void Execute(T& owner) {}
  virtual void Enter(T& owner) {}
  virtual void Exit(T& owner) {}
  virtual bool OnMessage(T& owner, const MStateMachine::Message& message) { return false; }
  virtual std::string ToString(T& owner) { return {}; }
};

}  // namespace kits

#pragma once
#include "kits/agents/Message.h"

namespace kits {

// An entity of the agent kit, known to the registry and the dispatcher by its number.
class BaseGameEntity {
 public:
  explicit BaseGameEntity(int id) : m_ID(id) {}
  virtual ~BaseGameEntity() = default;

  virtual void Update() {}
  virtual void handleMessage(const MStateMachine::Message& message) {}
  virtual void Init() {}
  virtual void Reset() {}
  virtual void Start() {}

  int getId() const { return m_ID; }

 private:
  int m_ID;
};

}  // namespace kits

#pragma once
#include <memory>

#include "kits/agents/EntityManager.h"
#include "kits/agents/MessageDispatcher.h"

namespace kits {

// Owns the one registry and dispatcher of the agent kit (replaced by every new world) and
// ticks them: due messages first, then every entity.
class BaseWorld {
 public:
  explicit BaseWorld(MStateMachine::MessageDispatcher::Clock clock = {});

  void InitInstance(MStateMachine::MessageDispatcher::Clock clock = {});
  void Update();
  BaseGameEntity* GetEnity(int id) const;
  // The demonstration: a man (0) and a woman (1) handing work back and forth by messages.
  void test();

  static std::unique_ptr<EntityManager> entityManager;
  static std::unique_ptr<MStateMachine::MessageDispatcher> messageDispatcher;
  static float g_gravity;
};

}  // namespace kits

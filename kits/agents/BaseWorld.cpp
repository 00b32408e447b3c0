/*
 * Builds the registry and dispatcher that the rest of the kit reaches through static pointers, and
 * drives both on each update.
 */
#include "kits/agents/BaseWorld.h"

#include "kits/agents/Man.h"
#include "kits/agents/Women.h"

namespace kits {

std::unique_ptr<EntityManager> BaseWorld::entityManager;
std::unique_ptr<MStateMachine::MessageDispatcher> BaseWorld::messageDispatcher;
float BaseWorld::g_gravity = 10;

BaseWorld::BaseWorld(MStateMachine::MessageDispatcher::Clock clock) {
  InitInstance(std::move(clock));
}

void BaseWorld::InitInstance(MStateMachine::MessageDispatcher::Clock clock) {
  // Replacing the pair releases the old registry's hold on its entities and discards messages
  // still waiting in the old dispatcher.
  entityManager = std::make_unique<EntityManager>();
  messageDispatcher = std::make_unique<MStateMachine::MessageDispatcher>(std::move(clock));
}

void BaseWorld::Update() {
  // Messages go first, so an entity already acts on them in this same update.
  if (messageDispatcher) messageDispatcher->Update();
  if (entityManager) entityManager->Update();
}

BaseGameEntity* BaseWorld::GetEnity(int id) const {
  return entityManager ? entityManager->getEntityFromId(id) : nullptr;
}

// The numbers must stay 0 and 1: the two characters address each other by these constants.
void BaseWorld::test() {
  entityManager->registerEntity(std::make_shared<Man>(0));
  entityManager->registerEntity(std::make_shared<Women>(1));
}

}  // namespace kits

#include "kits/agents/EntityManager.h"

#include <string>
#include <vector>

#include "platform/log/Debug.h"

namespace kits {

bool EntityManager::registerEntity(std::shared_ptr<BaseGameEntity> entity) {
  if (!entity) return false;
  const int id = entity->getId();
  if (!entityMap.emplace(id, std::move(entity)).second) {
    sv::Debug::LogError("EntityManager: an entity with id " + std::to_string(id) +
                        " is already registered");
    return false;
  }
  return true;
}

void EntityManager::removeEntity(const BaseGameEntity& entity) { entityMap.erase(entity.getId()); }

BaseGameEntity* EntityManager::getEntityFromId(int id) const {
  auto found = entityMap.find(id);
  return found == entityMap.end() ? nullptr : found->second.get();
}

// Entities may register or remove entities from their own update, so the walk runs over a
// copy and keeps each entity alive while it is called.
template <typename Call>
void EntityManager::ForEach(Call call) {
  std::vector<std::shared_ptr<BaseGameEntity>> entities;
  entities.reserve(entityMap.size());
  for (auto& [id, entity] : entityMap) entities.push_back(entity);
  for (auto& entity : entities) call(*entity);
}

void EntityManager::Update() {
  ForEach([](BaseGameEntity& e) { e.Update(); });
}

void EntityManager::Reset() {
  ForEach([](BaseGameEntity& e) { e.Reset(); });
}

void EntityManager::OnStart() {
  ForEach([](BaseGameEntity& e) { e.Start(); });
}

}  // namespace kits

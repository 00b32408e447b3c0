#pragma once
#include <memory>
#include <unordered_map>

#include "kits/agents/BaseGameEntity.h"

namespace kits {

// The entities of a world by number. It keeps every entity alive until it is removed.
class EntityManager {
 public:
  // False, with an error line, when the number is taken: the first entity stays.
  bool registerEntity(std::shared_ptr<BaseGameEntity> entity);
  void removeEntity(const BaseGameEntity& entity);
  // Null when the number is not registered.
  BaseGameEntity* getEntityFromId(int id) const;
  int GetEntityNum() const { return static_cast<int>(entityMap.size()); }

  void Update();
  void Reset();
  void OnStart();

 private:
  template <typename Call>
  void ForEach(Call call);

  std::unordered_map<int, std::shared_ptr<BaseGameEntity>> entityMap;
};

}  // namespace kits

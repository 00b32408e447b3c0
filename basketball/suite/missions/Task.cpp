/*
 * Gathers the missions placed in a scene into one shared map.
 */
#include "basketball/suite/missions/Task.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace suite {

std::map<int, TaskProfile> Task::all;

void Task::Awake() {
  // Sibling index 0 becomes mission 1, so reordering the objects renumbers the missions.
  profile.id = transform()->GetSiblingIndex() + 1;
  all.try_emplace(profile.id, profile);
  sv::Object::Destroy(gameObject());
}

}  // namespace suite

/*
 * Owns a loaded scene's objects and finds its roots by testing each transform for a parent, which
 * keeps them in creation order.
 */
#include "platform/core/Scene.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace sv {

Scene::Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}

// Defined here because deleting through the unique_ptrs in objects_ needs GameObject to be a
// complete type.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> roots;
  for (const auto& go : objects_) {
    if (!go->transform()->parent()) roots.push_back(go.get());
  }
  return roots;
}

}  // namespace sv

/*
 * Sets the flag on each object in the tree, so showing it also shows children that were hidden on
 * their own.
 */
#include "baseball/foundation/ui/ObjectTree.h"

#include "platform/core/GameObject.h"

namespace baseball {

void ObjectTree::SetActive(sv::GameObject& root, bool active) {
  for (sv::GameObject* go : root.Subtree(true)) go->SetActive(active);
}

}  // namespace baseball

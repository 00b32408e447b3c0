/*
 * Climbs the parent chain from its own object, putting each name in front, until an object has no
 * parent.
 */
#include "devscenes/FindParent.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"

namespace devscenes {

void FindParent::Start() {
  str.clear();
  for (const sv::Transform* t = transform(); t->parent(); t = t->parent())
    str = "/" + t->gameObject()->name() + str;
  sv::Debug::Log(str);
}

}  // namespace devscenes

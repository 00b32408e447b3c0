/*
 * Keeps a list in step with the trigger: a tagged body adds its object on entry, and on exit the
 * first entry for that object is erased.
 */
#include "hub/ballsort/SortItRowCollider.h"

#include <algorithm>

#include "platform/physics/Collider.h"

namespace hub {

void SortItRowCollider::OnTriggerEnter(sv::Collider& other) {
  if (other.CompareTag(kBodyTag)) balls.emplace_back(other.gameObject());
}

void SortItRowCollider::OnTriggerExit(sv::Collider& other) {
  if (!other.CompareTag(kBodyTag)) return;
  auto it = std::find_if(balls.begin(), balls.end(), [&](const sv::Ref<sv::GameObject>& ball) {
    return ball.get() == other.gameObject();
  });
  if (it != balls.end()) balls.erase(it);
}

}  // namespace hub

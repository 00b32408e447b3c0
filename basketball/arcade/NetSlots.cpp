/*
 * Assigns a ball's sphere to a reusable net slot.
 */
#include "basketball/arcade/NetSlots.h"

#include "platform/core/GameObject.h"
#include "platform/physics/SphereCollider.h"

namespace arcade {

void NetSlots::Add(std::vector<sv::ClothSphereColliderPair>& slots, sv::Cloth* net,
                   sv::SphereCollider* sphere) {
  for (sv::ClothSphereColliderPair& slot : slots) {
    if (slot.first && slot.first->gameObject()->activeInHierarchy()) continue;
    slot.first = sphere;
    // The cloth is handed the whole list again after a slot changes; later slots stay untouched.
    if (net) net->SetSphereColliders(slots);
    return;
  }
}

}  // namespace arcade

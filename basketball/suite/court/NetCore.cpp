/*
 * Registers ball colliders with the net's cloth. Each takes the first free slot, and the cloth is
 * then given the whole table again; no slot is freed one by one.
 */
#include "basketball/suite/court/NetCore.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/physics/SphereCollider.h"

namespace suite {

sv::Ref<NetCore> NetCore::share;

void NetCore::Awake() {
  share = this;
  // Empties the table, so a collider added before Awake would drop out of it.
  _colPair = {};
}

bool NetCore::addBallCollider2Net(sv::SphereCollider* collider) {
  for (auto& pair : _colPair) {
    if (pair.first) continue;
    pair.first = collider;
    if (_net) _net->SetSphereColliders({_colPair.begin(), _colPair.end()});
    return true;
  }
  return false;
}

}  // namespace suite

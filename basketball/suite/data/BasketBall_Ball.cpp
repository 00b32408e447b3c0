/*
 * Collects the scene's ball objects into a static catalogue that outlives them, so lookups by id
 * need no scene object.
 */
#include "basketball/suite/data/BasketBall_Ball.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace suite {

std::map<int, BallProfile> BasketBall_Ball::all;

void BasketBall_Ball::Awake() {
  profile.id = transform()->GetSiblingIndex() + 1;
  // The first profile filed under an id stays; a later object with the same place changes neither
  // the catalogue nor the stored ownership.
  if (!all.contains(profile.id)) {
    if (profile.price == 0) profile.SetIsBuy(true);
    all.emplace(profile.id, profile);
  }
  sv::Object::Destroy(gameObject());
}

const BallProfile* BasketBall_Ball::GetProfile(int id) {
  const auto it = all.find(id);
  return it == all.end() ? nullptr : &it->second;
}

}  // namespace suite

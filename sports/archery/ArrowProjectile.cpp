/*
 * Switches the nocked arrow on and off through two methods that the release clip calls by name.
 */
#include "sports/archery/ArrowProjectile.h"

#include "platform/anim/AnimationClip.h"
#include "platform/core/GameObject.h"

namespace archery {

void ArrowProjectile::ProjectileOn() {
  if (Projectile) Projectile->SetActive(true);
}

void ArrowProjectile::ProjectileOff() {
  if (Projectile) Projectile->SetActive(false);
}

std::shared_ptr<sv::AnimationClip> ArrowProjectile::ReleaseClip() {
  auto clip = std::make_shared<sv::AnimationClip>(kReleaseClip);
  // Event names must match the entries in Methods(). The arrow goes at 0 seconds and returns at
  // 0.6, so the clip has to play that long.
  clip->AddEvent(0, "ProjectileOff");
  clip->AddEvent(kNockDelay, "ProjectileOn");
  return clip;
}

const sv::MethodTable& ArrowProjectile::Methods() const {
  static const sv::MethodTable table = sv::MethodTable::Of<ArrowProjectile>()
                                           .Add("ProjectileOn", &ArrowProjectile::ProjectileOn)
                                           .Add("ProjectileOff", &ArrowProjectile::ProjectileOff);
  return table;
}

}  // namespace archery

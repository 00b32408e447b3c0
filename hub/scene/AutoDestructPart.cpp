/*
 * Each enable starts a new watch that polls the particles, so an effect that was only hidden is
 * watched again when it is reactivated.
 */
#include "hub/scene/AutoDestructPart.h"

#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"

namespace hub {

void AutoDestructPart::OnEnable() { StartCoroutine(CheckIfAlive()); }

sv::Routine AutoDestructPart::CheckIfAlive() {
  for (;;) {
    // Waiting comes first, so an effect is never removed in the moment it is enabled.
    co_await sv::WaitForSeconds(kCheckEvery);
    auto* particles = GetComponent<sv::ParticleSystem>();
    // An object without a particle system counts as finished and goes at the first check.
    if (particles && particles->IsAlive(true)) continue;
    if (OnlyDeactivate) gameObject()->SetActive(false);
    else Destroy(gameObject());
    co_return;
  }
}

}  // namespace hub

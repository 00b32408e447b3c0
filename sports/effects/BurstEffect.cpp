/*
 * Registers a builder that turns an empty object into a short particle burst. The builder holds
 * its own copy of the effect, because it runs after Register has returned.
 */
#include "sports/effects/BurstEffect.h"

#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/render/ParticleSystem.h"

namespace sports {

void BurstEffect::Register(const BurstEffect& effect) {
  sv::Templates::Register(effect.name, [effect](sv::GameObject& root) {
    auto& particles = *root.AddComponent<sv::ParticleSystem>();
    particles.burstCount = effect.count;
    particles.startSpeed = effect.speed;
    particles.startSize = 0.04f;
    particles.startLifetime = 0.6f;
    particles.gravityModifier = 0.5f;
    particles.startColor = effect.color;
    // One second outlasts the particles' lifetime of 0.6.
    sv::Object::Destroy(&root, 1);
  });
}

}  // namespace sports

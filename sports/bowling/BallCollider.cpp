/*
 * Collects pin contacts during collisions and turns them into one sound from the physics step.
 * OnCollisionEnter counts, FixedUpdate waits until the source is silent, and playHitSound picks
 * the clip by the count.
 */
#include "sports/bowling/BallCollider.h"

#include "platform/audio/AudioSource.h"
#include "platform/physics/Collision.h"
#include "platform/services/Haptics.h"
#include "sports/bowling/GamePreference.h"
#include "sports/bowling/SoudEffectController.h"

namespace bowling {

void BallCollider::OnCollisionEnter(const sv::Collision& collision) {
  const sv::GameObject* other = collision.gameObject.get();
  // Pins are recognised by a name that starts with "pin".
  if (!other || other->name().rfind("pin", 0) != 0) return;
  // With the sound too low to hear, contacts are not counted, but the haptic pulse still comes.
  if (GamePreference::soundVolume > SoudEffectController::kAudible) {
    hasCollision = true;
    ++collisionCount;
  }
  sv::Haptics::HeavyImpact();
}

// Contacts made while a hit sound plays are gathered into the next one.
void BallCollider::FixedUpdate() {
  if (isLastFrameChecked) {
    isLastFrameChecked = false;
    return;
  }
  auto* source = GetComponent<sv::AudioSource>();
  if ((source && source->isPlaying()) || !hasCollision) return;
  SendMessage("playHitSound", collisionCount);
  // Cleared after the message is sent, so the next sound counts only new contacts.
  hasCollision = false;
  collisionCount = 0;
}

void BallCollider::playHitSound(int count) {
  auto* source = GetComponent<sv::AudioSource>();
  if (!source || count < 1) return;
  source->clip = count == 1 ? hitSound1 : count <= 3 ? hitSound2 : hitSound3;
  source->volume = GamePreference::soundVolume;
  source->Play();
}

const sv::MethodTable& BallCollider::Methods() const {
  // The name must match the string FixedUpdate sends.
  static const sv::MethodTable table =
      sv::MethodTable::Of<BallCollider>().Add("playHitSound", &BallCollider::playHitSound);
  return table;
}

}  // namespace bowling

/*
 * Schedules its own object's destruction on Start, one second ahead if its Animation is playing,
 * otherwise without delay.
 */
#include "sports/archery/AnimAutoDestroyer.h"

#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"

namespace archery {

void AnimAutoDestroyer::Start() {
  const auto* clips = gameObject()->GetComponent<sv::Animation>();
  const float playing = clips && clips->isPlaying() ? 1.0f : 0.0f;
  sv::Object::Destroy(gameObject(), playing);
}

}  // namespace archery

/*
 * Draws a new pitch between `min` and `max` for the audio source on its own object; without a
 * source, Set does nothing.
 */
#include "sports/tennis/RandomPitch.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/math/Random.h"

namespace tennis {

void RandomPitch::Start() { source = gameObject()->GetComponent<sv::AudioSource>(); }

void RandomPitch::Set() {
  if (source) source->pitch = sv::Random::Range(min, max);
}

const sv::MethodTable& RandomPitch::Methods() const {
  static const sv::MethodTable table = sv::MethodTable::Of<RandomPitch>().Add("Set", &RandomPitch::Set);
  return table;
}

}  // namespace tennis

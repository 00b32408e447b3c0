/*
 * Reads the clip of the object's audio source at start and schedules the object's removal after
 * the clip's length.
 */
#include "sports/archery/SoundAutoDestroyer.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"

namespace archery {

void SoundAutoDestroyer::Start() {
  const auto* source = gameObject()->GetComponent<sv::AudioSource>();
  ac = source ? source->clip : nullptr;
  // With no source or no clip the delay is 0, so an object with nothing to play doesn't linger.
  Invoke("killSelf", ac ? ac->length() : 0);
}

void SoundAutoDestroyer::killSelf() { sv::Object::Destroy(gameObject()); }

const sv::MethodTable& SoundAutoDestroyer::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<SoundAutoDestroyer>().Add("killSelf", &SoundAutoDestroyer::killSelf);
  return table;
}

}  // namespace archery

#include "hub/pairdrop/SoundManagermatchpair.h"

#include "platform/audio/AudioSource.h"

namespace hub {

sv::Ref<SoundManagermatchpair> SoundManagermatchpair::instance;

// The first manager keeps the post while it lives.
void SoundManagermatchpair::Start() {
  if (!instance) instance = this;
}

void SoundManagermatchpair::PlayOneShot(const Clip& clip) {
  if (soundsAudioSource && clip) soundsAudioSource->PlayOneShot(clip);
}

}  // namespace hub

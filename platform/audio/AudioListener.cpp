/*
 * Keeps one global volume and one current listener, set on enabling and cleared on disabling.
 */
#include "platform/audio/AudioListener.h"

#include "platform/core/Ref.h"
#include "platform/math/Mathf.h"

namespace sv {
namespace {

float listenerVolume = 1;
Ref<AudioListener> active;

}  // namespace

float AudioListener::volume() { return listenerVolume; }
void AudioListener::SetVolume(float volume) { listenerVolume = Mathf::Clamp01(volume); }
AudioListener* AudioListener::current() { return active.get(); }

void AudioListener::OnEnable() { active = this; }

void AudioListener::OnDisable() {
  // A listener enabled later may have taken over, and must stay current.
  if (active == this) active.reset();
}

}  // namespace sv

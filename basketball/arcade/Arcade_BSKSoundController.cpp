/*
 * Plays the game's clips through the audio source on this object, which other code reaches by way
 * of the static `data` that Awake sets. Before a clip starts, the volume is read again from the
 * sound switch, so the source needs no notice when the switch changes. One-shot effects leave the
 * source's clip and loop flag alone; the rush of air takes over both, and Stop clears them again.
 */
#include "basketball/arcade/Arcade_BSKSoundController.h"

#include "basketball/arcade/Arcade_BSKGameConfig.h"
#include "platform/audio/AudioSource.h"

namespace arcade {

sv::Ref<Arcade_BSKSoundController> Arcade_BSKSoundController::data;

void Arcade_BSKSoundController::Awake() { data = this; }

void Arcade_BSKSoundController::CheckAudioStatus() {
  // Without a game config the switch counts as off, so the volume becomes 0.
  const Arcade_BSKGameConfig* config = Arcade_BSKGameConfig::s_Instance.get();
  if (sv::AudioSource* source = GetComponent<sv::AudioSource>()) {
    source->volume = config && config->IsAudioOn() ? 1.0f : 0.0f;
  }
}

// Only mutes: a looping clip runs on unheard. The next sound sets the volume from the switch
// again, so the switch must be saved as off for the silence to last.
void Arcade_BSKSoundController::Pause() {
  if (sv::AudioSource* source = GetComponent<sv::AudioSource>()) source->volume = 0;
}

void Arcade_BSKSoundController::Resume() {
  if (sv::AudioSource* source = GetComponent<sv::AudioSource>()) source->volume = 1;
}

void Arcade_BSKSoundController::Stop() {
  sv::AudioSource* source = GetComponent<sv::AudioSource>();
  if (!source) return;
  if (source->isPlaying()) source->Stop();
  source->clip = nullptr;
  source->loop = false;
}

void Arcade_BSKSoundController::playBallInWind() {
  CheckAudioStatus();
  sv::AudioSource* source = GetComponent<sv::AudioSource>();
  // The isPlaying test lets callers ask repeatedly without setting the clip and calling Play again
  // on a loop that already runs.
  if (!source || !ballInWind || source->isPlaying()) return;
  source->clip = ballInWind;
  source->loop = true;
  source->Play();
}

void Arcade_BSKSoundController::PlayOnce(const Clip& clip) {
  CheckAudioStatus();
  sv::AudioSource* source = GetComponent<sv::AudioSource>();
  if (source && clip) source->PlayOneShot(clip);
}

}  // namespace arcade

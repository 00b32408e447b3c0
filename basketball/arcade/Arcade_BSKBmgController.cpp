/*
 * Plays one looping clip at a time on the object's own audio source. PlayOutGame and PlayInGame
 * both go through PlayClip, and Resume picks between them by whether the stage controller's data
 * is set. Without an audio source the music calls do nothing.
 */
#include "basketball/arcade/Arcade_BSKBmgController.h"

#include "basketball/arcade/Arcade_BSKGameController.h"
#include "platform/audio/AudioSource.h"

namespace arcade {

sv::Ref<Arcade_BSKBmgController> Arcade_BSKBmgController::s_Instance;

void Arcade_BSKBmgController::Awake() { s_Instance = this; }

sv::AudioSource* Arcade_BSKBmgController::Source() const {
  return GetComponent<sv::AudioSource>();
}

bool Arcade_BSKBmgController::IsPlaying(int clip) const {
  const sv::AudioSource* source = Source();
  return source && clip >= 0 && clip < static_cast<int>(bmgClips.size()) &&
         source->clip == bmgClips[clip] && source->isPlaying();
}

void Arcade_BSKBmgController::PlayClip(int index) {
  sv::AudioSource* source = Source();
  // The IsPlaying test keeps a running tune from starting over; a paused one does not pass it and
  // begins again. An index past the end of the list is ignored.
  if (!source || index >= static_cast<int>(bmgClips.size()) || IsPlaying(index)) return;
  source->Stop();
  source->clip = bmgClips[index];
  source->loop = true;
  source->Play();
}

void Arcade_BSKBmgController::Stop() {
  if (sv::AudioSource* source = Source()) source->Stop();
}

void Arcade_BSKBmgController::Pause() {
  if (sv::AudioSource* source = Source()) source->Pause();
}

void Arcade_BSKBmgController::Resume() {
  const sv::AudioSource* source = Source();
  if (!source || source->isPlaying()) return;
  if (Arcade_BSKGameController::data) {
    PlayInGame();
  } else {
    PlayOutGame();
  }
}

}  // namespace arcade

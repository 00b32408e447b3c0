/*
 * Plays one looping tune at a time through a single audio source and moves its volume gradually. A
 * request for a tune sets the fade target first and then changes the clip if needed; Update
 * carries the fade on frame by frame until the target is reached. Methods that use the source do
 * nothing when there is none.
 */
#include "basketball/suite/data/GameBMGController.h"

#include "basketball/suite/data/GlobalData.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/time/Time.h"

namespace suite {

sv::Ref<GameBMGController> GameBMGController::share;

void GameBMGController::Awake() {
  share = this;
  audioSource = gameObject()->GetComponent<sv::AudioSource>();
  if (!audioSource) audioSource = gameObject()->AddComponent<sv::AudioSource>();
  audioSource->volume = kStartVolume;
}

void GameBMGController::Update() {
  if (!fading_ || !audioSource) return;
  const float step = sv::Time::deltaTime();
  float& volume = audioSource->volume;
  volume += down_ ? -step : step;
  if (down_ ? volume <= target_ : volume >= target_) {
    // A frame's step can pass the target, so the volume is pinned to it. A fade from 1 to 0.2
    // takes about 0.8 s.
    volume = target_;
    fading_ = false;
  }
}

void GameBMGController::SmoothVolume(float to) {
  if (!audioSource) return;
  target_ = to;
  // The direction is fixed here for the whole fade, and Update uses it to tell which side of the
  // target means arrival.
  down_ = audioSource->volume > to;
  fading_ = true;
}

void GameBMGController::PlayTune(int clip, float volume) {
  SmoothVolume(volume);
  if (!audioSource || clip >= static_cast<int>(bmgClips.size())) return;
  const auto& tune = bmgClips[clip];
  // A tune that is already playing is not restarted, so moving between menu and game changes only
  // the volume.
  if (!(audioSource->isPlaying() && audioSource->clip == tune)) {
    audioSource->Stop();
    audioSource->clip = tune;
    audioSource->loop = true;
    audioSource->Play();
  }
  // The clip is set and started even with the music off, so a later Resume has the right tune to
  // play.
  if (!GlobalData::IsBMGOn()) audioSource->Pause();
}

void GameBMGController::Stop() {
  if (audioSource) audioSource->Stop();
}

void GameBMGController::Pause() {
  if (audioSource) audioSource->Pause();
}

void GameBMGController::Resume() {
  if (audioSource && !audioSource->isPlaying()) audioSource->Play();
}

}  // namespace suite

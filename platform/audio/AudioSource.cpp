/*
 * Turns a source's play, pause and stop calls into voices of the AudioSystem, which holds the
 * playing state. Only the main clip's voice id is kept here; one-shots are reached through their
 * owner, by StopAll and SetPaused.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"

namespace sv {
namespace {

AudioSystem& Audio() { return Application::Current()->System<AudioSystem>(); }

}  // namespace

void AudioSource::StartVoice(std::shared_ptr<const AudioClip> sound, float scale, bool looping,
                             bool main) {
  if (!sound) {
    if (Audio().FirstReport(gameObject()->name())) {
      Debug::LogWarning("AudioSource on '" + gameObject()->name() + "' has no clip to play");
    }
    return;
  }
  if (!isActiveAndEnabled()) return;
  // The pitch is baked into a new clip, which the voice then keeps alive.
  if (pitch != 1) sound = sound->AtPitch(pitch);
  const int voice = Audio().Play(*this, std::move(sound), scale, looping);
  if (main) voice_ = voice;
}

void AudioSource::Play() {
  // Restarts rather than overlaps. The initial id 0 matches no voice, since ids start at 1.
  Audio().Stop(voice_);
  StartVoice(clip, 1, loop, true);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
  StartVoice(std::move(oneShot), volumeScale, false, false);
}

void AudioSource::Stop() { Audio().StopAll(*this); }
void AudioSource::Pause() { Audio().SetPaused(*this, true); }
void AudioSource::UnPause() { Audio().SetPaused(*this, false); }
bool AudioSource::isPlaying() const { return Audio().IsPlaying(*this); }

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  // Unlike Audio(), this copes with the application or its audio system being absent when the
  // source is disabled.
  if (auto* app = Application::Current()) {
    if (auto* audio = app->FindSystem<AudioSystem>()) audio->StopAll(*this);
  }
}

}  // namespace sv

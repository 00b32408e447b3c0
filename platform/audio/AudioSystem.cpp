/*
 * Runs each sound as a voice with its own countdown, and lends it a mixer channel when one is
 * free. Play creates the voice, Animate updates its volume and side each frame and removes it when
 * its time is up or its owner is gone, and Stop or StopAll ends it early. A voice and its channel
 * are tied both ways, by voice.channel and channelVoice_, and the mixer is touched only when the
 * two agree. Channels are halted before their voices are erased, because the mixer reads samples
 * that the voice's clip owns.
 */
#include "platform/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "platform/math/Mathf.h"
#include "platform/time/Time.h"

namespace sv {

const SystemCatalogue::Registration<AudioSystem> kRegistrationAudioSystem;
namespace {

constexpr int kMixChannels = 32;
// At 44100 frames a second, 1024 frames last about 23 ms, against about 3 ms for 128.
constexpr int kBufferFrames = 1024;
// The silent driver of tests and headless runs plays to nowhere: its mixing thread sleeps a
// buffer's length between rounds, and closing the device waits for it, so a short buffer keeps
// the exit quick.
constexpr int kSilentBufferFrames = 128;

int BufferFrames() {
  // Known only after the audio subsystem has started, so the constructor calls this after
  // SDL_InitSubSystem.
  const char* driver = SDL_GetCurrentAudioDriver();
  return driver && std::string_view(driver) == "dummy" ? kSilentBufferFrames : kBufferFrames;
}

// How loud a 3D source is from the listener, and how far to the right (−1 left … 1 right).
struct Placement {
  float gain = 1;
  float pan = 0;
};

Placement Place(const AudioSource& source) {
  const AudioListener* listener = AudioListener::current();
  const float blend = Mathf::Clamp01(source.spatialBlend);
  if (!listener || blend == 0) return {};
  const Vector3 offset = source.transform()->position() - listener->transform()->position();
  const float distance = offset.magnitude();
  // The floor keeps the gain's numerator above zero, and the next line keeps the range for Clamp
  // in order.
  const float near = Mathf::Max(source.minDistance, 0.01f);
  const float far = Mathf::Max(source.maxDistance, near);
  // With a minDistance of 1 and a maxDistance of 500, a distance of 4 gives 0.25, and anything
  // beyond 500 stays at 0.002. At a blend of 0.5, the 0.25 becomes 0.625.
  const float gain = near / Mathf::Clamp(distance, near, far);
  const float side = distance > 0 ? Vector3::Dot(offset / distance, listener->transform()->right())
                                  : 0;
  return {Mathf::Lerp(1, gain, blend), side * blend};
}

}  // namespace

AudioSystem::AudioSystem() {
  // The device format is fixed (SDL converts for the hardware), so clips need no conversion.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    if (Mix_OpenAudioDevice(AudioClip::kFrequency, AUDIO_S16SYS, AudioClip::kChannels,
                            BufferFrames(), nullptr, 0) == 0) {
      open_ = true;
    } else {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
  }
  if (!open_) {
    Debug::Log(std::string("Audio: no sound device (") + SDL_GetError() +
               "); sounds play silently");
    return;
  }
  // Sized by what the mixer granted, with 0 meaning free. Without a device it stays empty, so
  // FreeChannel finds nothing.
  channelVoice_.assign(Mix_AllocateChannels(kMixChannels), 0);
  Mix_SetPostMix(&AudioSystem::CountMixed, this);
}

AudioSystem::~AudioSystem() {
  if (!open_) return;
  // Nothing may read a clip after this: the channels stop before the voices let go of them.
  Mix_SetPostMix(nullptr, nullptr);
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Called on the mixer's own thread, which is why mixed_ is atomic. Left and right samples count
// separately.
void AudioSystem::CountMixed(void* self, unsigned char* stream, int bytes) {
  const auto* samples = reinterpret_cast<const int16_t*>(stream);
  const long count = std::count_if(samples, samples + bytes / 2, [](int16_t s) { return s != 0; });
  static_cast<AudioSystem*>(self)->mixed_ += count;
}

int AudioSystem::Play(AudioSource& owner, std::shared_ptr<const AudioClip> clip, float volume,
                      bool loop) {
  // An infinite time left never runs down in Animate, so a loop ends only by being stopped or
  // losing its owner.
  const double length = loop ? std::numeric_limits<double>::infinity() : clip->length();
  Voice voice{nextId_++, &owner, std::move(clip), volume, loop, length};
  voice.channel = FreeChannel();
  // With no device, or every channel busy, the voice still runs, unheard.
  if (voice.channel >= 0) {
    // Must come before Mix, which ignores a voice that does not hold its channel. The panning is
    // reset because Mix sets it only for sources with a spatial blend, and a flat sound would
    // otherwise inherit the last one's side.
    channelVoice_[voice.channel] = voice.id;
    // Volume and side are set before the channel starts, so no sample plays unscaled.
    Mix_SetPanning(voice.channel, 255, 255);
    Mix(voice);
    Mix_PlayChannel(voice.channel, voice.clip->chunk(), loop ? -1 : 0);
  }
  voices_.push_back(std::move(voice));
  return voices_.back().id;
}

int AudioSystem::FreeChannel() const {
  for (int ch = 0; ch < static_cast<int>(channelVoice_.size()); ++ch) {
    // A channel whose sound has run out stays taken until its voice is halted.
    if (channelVoice_[ch] == 0 && !Mix_Playing(ch)) return ch;
  }
  return -1;
}

void AudioSystem::Halt(Voice& voice) {
  if (voice.channel >= 0 && channelVoice_[voice.channel] == voice.id) {
    Mix_HaltChannel(voice.channel);
    channelVoice_[voice.channel] = 0;
  }
  voice.channel = -1;
}

void AudioSystem::Mix(const Voice& voice) const {
  if (voice.channel < 0 || channelVoice_[voice.channel] != voice.id) return;
  const AudioSource& source = *voice.owner;
  const Placement place = Place(source);
  // A voice at 0.5 on a source at 0.8, with listener volume 1 and gain 0.5, gives 0.2, which is 26
  // of the mixer's 128 steps.
  const float level = source.mute ? 0
                                  : voice.volume * Mathf::Clamp01(source.volume) *
                                        AudioListener::volume() * place.gain;
  Mix_Volume(voice.channel, static_cast<int>(std::lround(Mathf::Clamp01(level) * MIX_MAX_VOLUME)));
  if (source.spatialBlend > 0) {
    // The nearer side stays full and the other fades: a pan of 0.5 gives 127 on the left and 255
    // on the right.
    const auto left = static_cast<Uint8>(255 * Mathf::Clamp01(1 - place.pan));
    const auto right = static_cast<Uint8>(255 * Mathf::Clamp01(1 + place.pan));
    Mix_SetPanning(voice.channel, left, right);
  }
}

AudioSystem::Voice* AudioSystem::Find(int id) {
  auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == id; });
  return it == voices_.end() ? nullptr : &*it;
}

const AudioSystem::Voice* AudioSystem::Find(int id) const {
  return const_cast<AudioSystem*>(this)->Find(id);
}

void AudioSystem::Stop(int id) {
  if (Voice* voice = Find(id)) Halt(*voice);
  std::erase_if(voices_, [&](const Voice& v) { return v.id == id; });
}

void AudioSystem::StopAll(const AudioSource& owner) {
  for (Voice& v : voices_) {
    if (v.owner == &owner) Halt(v);
  }
  std::erase_if(voices_, [&](const Voice& v) { return v.owner == &owner; });
}

void AudioSystem::SetPaused(const AudioSource& owner, bool paused) {
  for (Voice& v : voices_) {
    if (v.owner != &owner) continue;
    // Set even for a voice without a channel, so that its countdown stops too.
    v.paused = paused;
    if (v.channel >= 0 && channelVoice_[v.channel] == v.id) {
      if (paused) Mix_Pause(v.channel);
      else Mix_Resume(v.channel);
    }
  }
}

bool AudioSystem::IsPlaying(int id) const {
  const Voice* voice = Find(id);
  return voice && !voice->paused;
}

bool AudioSystem::IsPlaying(const AudioSource& owner) const {
  return std::any_of(voices_.begin(), voices_.end(),
                     [&](const Voice& v) { return v.owner == &owner && !v.paused; });
}

void AudioSystem::Animate(float) {
  // The time passed in is ignored in favour of unscaled time.
  const double elapsed = Time::unscaledDeltaTime();
  for (Voice& v : voices_) {
    if (v.owner && !v.paused) v.remaining -= elapsed;
    // The owner is tested first because Mix reads through it. Paused voices are still mixed, so
    // volume changes reach them before they resume.
    if (!v.owner || v.remaining <= 0) Halt(v);
    else Mix(v);
  }
  std::erase_if(voices_, [](const Voice& v) { return !v.owner || v.remaining <= 0; });
}

}  // namespace sv

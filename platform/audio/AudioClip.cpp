/*
 * Loads a sound once per path and keeps it as 16-bit stereo samples, with a mixer chunk that
 * points straight into them. Load prefers a WAV file, which ReadWav converts to the mixing format,
 * and falls back to a synthesised sound. AtPitch resamples into a new clip, so the shared one
 * never changes.
 */
#include "platform/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstring>
#include <optional>
#include <map>

#include "platform/audio/SoundSynth.h"
#include "platform/log/Debug.h"
#include "platform/resources/Resources.h"

namespace sv {
namespace {

// The file's samples in the mixing format, or nothing (with a log line) when it cannot be read.
std::optional<std::vector<int16_t>> ReadWav(const std::filesystem::path& file) {
  SDL_AudioSpec spec;
  Uint8* data = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(file.c_str(), &spec, &data, &bytes)) {
    Debug::LogError("Audio: cannot read " + file.string() + " (" + SDL_GetError() + ")");
    return std::nullopt;
  }
  SDL_AudioCVT cvt;
  SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS,
                    AudioClip::kChannels, AudioClip::kFrequency);
  // SDL converts in place, so the buffer must hold the largest stage of the conversion and not
  // just the source bytes.
  std::vector<Uint8> buffer(static_cast<size_t>(bytes) * std::max(cvt.len_mult, 1));
  std::copy(data, data + bytes, buffer.begin());
  SDL_FreeWAV(data);
  cvt.buf = buffer.data();
  cvt.len = static_cast<int>(bytes);
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
    Debug::LogError("Audio: cannot convert " + file.string() + " (" + SDL_GetError() + ")");
    return std::nullopt;
  }
  // SDL sets len_cvt when it converts; data already in the right format keeps its own length.
  const int converted = cvt.needed ? cvt.len_cvt : cvt.len;
  std::vector<int16_t> samples(converted / sizeof(int16_t));
  std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(int16_t));
  return samples;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& path) {
  static std::map<std::string, std::shared_ptr<const AudioClip>> loaded;
  // A reference into the map, so assigning it below stores the clip. A file that failed to read is
  // stored too, as its synthesised sound, and is not tried again.
  auto& clip = loaded[path];
  if (clip) return clip;
  std::optional<std::vector<int16_t>> samples;
  if (auto file = Resources::Find(path + ".wav")) samples = ReadWav(*file);
  clip = std::make_shared<AudioClip>(path, samples ? std::move(*samples) : SoundSynth::ForPath(path));
  return clip;
}

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples)
    : name_(std::move(name)), samples_(std::move(samples)), chunk_(new Mix_Chunk) {
  // The chunk only points at the samples; the clip keeps them.
  chunk_->allocated = 0;
  // Needs samples_ already built, which its declaration before chunk_ ensures, and never resized,
  // or the pointer would dangle.
  chunk_->abuf = reinterpret_cast<Uint8*>(samples_.data());
  chunk_->alen = static_cast<Uint32>(samples_.size() * sizeof(int16_t));
  chunk_->volume = MIX_MAX_VOLUME;
}

AudioClip::~AudioClip() = default;

// Defined here because delete needs the full Mix_Chunk type, which the header only declares.
void AudioClip::ChunkDeleter::operator()(Mix_Chunk* chunk) const { delete chunk; }

float AudioClip::length() const { return static_cast<float>(frames()) / kFrequency; }

std::shared_ptr<const AudioClip> AudioClip::AtPitch(float pitch) const {
  // At pitch 2, 100 frames become 50; at 0.5 they become 200. A pitch of zero or less gives an
  // empty clip.
  const int out = pitch > 0 ? static_cast<int>(frames() / pitch) : 0;
  std::vector<int16_t> samples;
  samples.reserve(static_cast<size_t>(out) * kChannels);
  for (int i = 0; i < out; ++i) {
    // Linear between the two source frames around the pitched position.
    const double at = i * static_cast<double>(pitch);
    const int a = static_cast<int>(at);
    // The last frame has no successor: at pitch 0.5, output frame 199 of 200 reads position 99.5,
    // so both neighbours are frame 99.
    const int b = std::min(a + 1, frames() - 1);
    const double f = at - a;
    for (int c = 0; c < kChannels; ++c) {
      const double v = samples_[a * kChannels + c] * (1 - f) + samples_[b * kChannels + c] * f;
      samples.push_back(static_cast<int16_t>(std::lround(v)));
    }
  }
  return std::make_shared<AudioClip>(name_, std::move(samples));
}

}  // namespace sv

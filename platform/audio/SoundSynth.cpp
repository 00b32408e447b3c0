#include "platform/audio/SoundSynth.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/audio/AudioClip.h"

namespace sv {
namespace {

constexpr float kTwoPi = 6.2831853f;
constexpr float kLevel = 0.35f;

uint32_t Hash(const std::string& text) {
  uint32_t h = 2166136261u;
  for (unsigned char c : text) h = (h ^ c) * 16777619u;
  return h;
}

// A small generator of its own: the stand-in sounds must not shift the game's random draws.
struct Noise {
  uint32_t state;
  float Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 4294967295.0f * 2 - 1;
  }
};

int Frames(float seconds) { return static_cast<int>(seconds * AudioClip::kFrequency); }

// A fast rise (so there is no pop) and an exponential fall over the sound.
float Envelope(int frame, int frames, float fall) {
  const float t = static_cast<float>(frame) / AudioClip::kFrequency;
  const float attack = std::min(1.0f, t / 0.005f);
  return attack * std::exp(-fall * static_cast<float>(frame) / frames);
}

void Put(std::vector<int16_t>& out, float value) {
  const auto sample = static_cast<int16_t>(std::clamp(value, -1.0f, 1.0f) * 32767);
  out.insert(out.end(), AudioClip::kChannels, sample);
}

bool Names(const std::string& word, std::initializer_list<const char*> keys) {
  return std::any_of(keys.begin(), keys.end(),
                     [&](const char* k) { return word.find(k) != std::string::npos; });
}

}  // namespace

std::vector<int16_t> SoundSynth::Tone(float hertz, float seconds) {
  std::vector<int16_t> out;
  const int frames = Frames(seconds);
  for (int i = 0; i < frames; ++i) {
    const float t = static_cast<float>(i) / AudioClip::kFrequency;
    Put(out, kLevel * Envelope(i, frames, 4) * std::sin(kTwoPi * hertz * t));
  }
  return out;
}

std::vector<int16_t> SoundSynth::Click(uint32_t seed) {
  std::vector<int16_t> out;
  Noise noise{seed | 1};
  const int frames = Frames(0.02f);
  for (int i = 0; i < frames; ++i) {
    const float t = static_cast<float>(i) / AudioClip::kFrequency;
    const float body = std::sin(kTwoPi * 2000 * t) * 0.7f + noise.Next() * 0.3f;
    Put(out, kLevel * Envelope(i, frames, 6) * body);
  }
  return out;
}

std::vector<int16_t> SoundSynth::NoiseBurst(float seconds, uint32_t seed) {
  std::vector<int16_t> out;
  Noise noise{seed | 1};
  const int frames = Frames(seconds);
  // Smoothed a little, so hits sound like thuds rather than hiss.
  float smooth = 0;
  for (int i = 0; i < frames; ++i) {
    smooth += (noise.Next() - smooth) * 0.35f;
    Put(out, kLevel * 1.6f * Envelope(i, frames, 5) * smooth);
  }
  return out;
}

std::vector<int16_t> SoundSynth::Tune(uint32_t seed) {
  // Eight notes of a pentatonic scale, chosen by the seed; two seconds that loop cleanly.
  static const float kScale[] = {261.6f, 293.7f, 329.6f, 392.0f, 440.0f, 523.3f};
  std::vector<int16_t> out;
  Noise pick{seed | 1};
  for (int note = 0; note < 8; ++note) {
    const float hertz = kScale[static_cast<int>((pick.Next() + 1) * 2.99f)];
    std::vector<int16_t> tone = Tone(hertz, 0.25f);
    out.insert(out.end(), tone.begin(), tone.end());
  }
  return out;
}

std::vector<int16_t> SoundSynth::ForPath(const std::string& path) {
  std::string word = path.substr(path.find_last_of('/') + 1);
  std::transform(word.begin(), word.end(), word.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const uint32_t seed = Hash(path);
  if (Names(word, {"click", "button", "tap", "tick", "select", "back"})) return Click(seed);
  if (Names(word, {"bgm", "music", "tune", "song", "theme"})) return Tune(seed);
  if (Names(word, {"hit", "crowd", "boo", "cheer", "kick", "bat", "bounce", "impact", "crash",
                   "swing", "mitt", "catch", "pin", "strike", "break", "explo", "thud"})) {
    return NoiseBurst(0.35f, seed);
  }
  // A tone between A3 and A5, the same for the same path.
  const float hertz = 220.0f * std::pow(2.0f, static_cast<float>(seed % 25) / 12.0f);
  return Tone(hertz, 0.3f);
}

}  // namespace sv

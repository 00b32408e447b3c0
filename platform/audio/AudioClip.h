#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace sv {

// A sound by the resource path the game names ("Sound/Hit"): the WAV file under data/ when
// there is one, otherwise a sound made for that path (a click, a noise burst, a short tune or
// a tone, by the words in its name), so every sound a game names exists. Samples are 16-bit
// stereo at the mixing rate.
class AudioClip {
 public:
  static constexpr int kFrequency = 44100;
  static constexpr int kChannels = 2;

  // The same clip for the same path, loaded or made once.
  static std::shared_ptr<const AudioClip> Load(const std::string& path);

  AudioClip(std::string name, std::vector<int16_t> samples);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return name_; }
  float length() const;
  int frames() const { return static_cast<int>(samples_.size() / kChannels); }
  const std::vector<int16_t>& samples() const { return samples_; }
  // A copy played `pitch` times as fast (and as high), as a source's pitch plays it.
  std::shared_ptr<const AudioClip> AtPitch(float pitch) const;

  // What the mixer plays; the clip must outlive every channel that plays it.
  Mix_Chunk* chunk() const { return chunk_.get(); }

 private:
  struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const;
  };

  std::string name_;
  std::vector<int16_t> samples_;
  std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk_;
};

}  // namespace sv

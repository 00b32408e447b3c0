#pragma once
#include <atomic>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"

namespace sv {

class AudioSource;

// The sound device and the voices playing on it (SDL2_mixer). When no device opens (no sound
// card, a server), it says so in one log line and every voice plays silently: it still runs
// its length and reports as playing, so the game behaves the same. A voice's time is the
// game's unscaled time: pausing the game does not stop sounds.
class AudioSystem : public EngineSystem {
 public:
  static constexpr SystemSlot kSlot = SystemSlot::Audio;
  AudioSystem();
  ~AudioSystem() override;

  bool deviceOpen() const { return open_; }
  // Samples the device has mixed that were not silence, since it opened: proof that a
  // played sound really reached the mixer.
  long mixedSamples() const { return mixed_.load(); }

  // Starts `clip` for `owner` at `volume` (a share of the source's volume); returns its id.
  int Play(AudioSource& owner, std::shared_ptr<const AudioClip> clip, float volume, bool loop);
  void Stop(int voice);
  void StopAll(const AudioSource& owner);
  void SetPaused(const AudioSource& owner, bool paused);
  bool IsPlaying(int voice) const;
  bool IsPlaying(const AudioSource& owner) const;

  void Animate(float deltaTime) override;

  // True the first time a key is seen, so a repeated fault is logged once.
  bool FirstReport(const std::string& key) { return reported_.insert(key).second; }

 private:
  struct Voice {
    int id;
    Ref<AudioSource> owner;
    std::shared_ptr<const AudioClip> clip;
    float volume;
    bool loop;
    double remaining;
    int channel = -1;
    bool paused = false;
  };

  int FreeChannel() const;
  void Halt(Voice& voice);
  void Mix(const Voice& voice) const;
  Voice* Find(int id);
  const Voice* Find(int id) const;
  static void CountMixed(void* self, unsigned char* stream, int bytes);

  bool open_ = false;
  std::atomic<long> mixed_{0};
  std::vector<Voice> voices_;
  // Which voice each mixer channel plays now, so a finished voice never stops a newer one.
  std::vector<int> channelVoice_;
  int nextId_ = 1;
  std::set<std::string> reported_;
};

}  // namespace sv

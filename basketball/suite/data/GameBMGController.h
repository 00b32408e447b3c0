#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class AudioClip;
class AudioSource;
}  // namespace sv

namespace suite {

// The suite's background music: the menu and game tune (clip 0) and the tune while an
// opponent is searched for (clip 1). A change of tune fades the volume toward its target at
// one unit per second of game time; with the music switch off the tune stays paused.
class GameBMGController : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "GameBMGController";
  static constexpr float kStartVolume = 0.2f;
  static sv::Ref<GameBMGController> share;

  std::vector<std::shared_ptr<const sv::AudioClip>> bmgClips;
  sv::Ref<sv::AudioSource> audioSource;

  void Awake() override;
  void Update() override;

  void PlayOutGame() { PlayTune(0, 1); }
  void PlayInGame() { PlayTune(0, kStartVolume); }
  void PlaySearching() { PlayTune(1, 1); }
  void SmoothVolume(float to);
  void Stop();
  void Pause();
  void Resume();
  bool IsFading() const { return fading_; }

 private:
  void PlayTune(int clip, float volume);

  bool fading_ = false;
  bool down_ = false;
  float target_ = 0;
};

}  // namespace suite

#pragma once
#include <memory>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class AudioClip;
class AudioSource;
}  // namespace sv

namespace bowling {

// Plays the strike, spare and turkey sounds that the lane requests through `soundToPlay`.
class SoudEffectController : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "SoudEffectController";
  static constexpr int SOUND_NONE = 0;
  static constexpr int SOUND_STRIKE = 1;
  static constexpr int SOUND_SPARE = 2;
  static constexpr int SOUND_TURKEY = 3;
  // Below this volume the lane plays no sound.
  static constexpr float kAudible = 0.1f;

  static int soundToPlay;

  std::shared_ptr<const sv::AudioClip> strikeSound, spareSound, turkeySound;
  bool soundon = false;

  void Awake() override;
  void Update() override;
  void playStrikeSound();
  void playSpareSound();
  void playTurkeySound();
  void playThrowBall() {}
  const sv::MethodTable& Methods() const override;

 private:
  void Play(const std::shared_ptr<const sv::AudioClip>& sound);
};

}  // namespace bowling
